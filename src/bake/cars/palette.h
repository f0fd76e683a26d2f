#pragma once

#include "bake/cars/shape/surfaces.h"
#include "engine/assets/model_data.h"

namespace bake {

inline constexpr char lensPicture[] = "Cars/Pictures/Lens";

/// The materials that a build's paints stand for. The game paints its cars again; these serve whatever shows a model
/// as it is.
class Palette {
public:
    /// With the paints that all cars share.
    Palette();
    explicit Palette(const Json& build, std::string badgePicture = "");

    MaterialData OfSlot(std::string_view slot) const;
    MaterialData Of(Finish finish) const;
    /// A child that the game paints with that slot.
    ModelNode& AddPainted(ModelNode& parent, std::string name, const MeshData& mesh, std::string_view slot) const;

    /// A lens while its lamp is on.
    static MaterialData Lit(Color color, float strength);

private:
    Json paints;
    std::string badgePicture;
};

/// With both sets of texture coordinates, for patterned paint.
MeshData MappedForPaint(const MeshData& mesh);

} // namespace bake
