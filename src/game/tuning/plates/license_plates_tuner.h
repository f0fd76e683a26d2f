#pragma once

#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/drawables/world_text.h"
#include "engine/scene/node.h"
#include "game/tuning/plates/license_plates_db.h"
#include "game/vehicle/records/car_tuning_data.h"

namespace game {

/// One plate of a car's model.
class LicensePlateTransform : public Component {
public:
    Ref<WorldText> textMesh;
    Ref<MeshRenderer> renderer;
};

/// Shows a build's plates on its car, and writes edits back. Plate 0 is the front one.
class LicensePlatesTuner {
public:
    static constexpr char defaultTextOnLicensePlate[] = "KTVOE";

    LicensePlatesTuner(const Node& car, std::shared_ptr<CarTuningData> build);

    /// A build that has no plates yet gets the model's, with the default text.
    void ApplyTuning();
    void ChangeLicensePlateTextOnly(std::string text);
    void ChangeLicensePlate(const LicensePlateMaterialData& design);
    void SetActiveByIndex(int index, bool isEnabled);
    Node& GetTransform(int index) const { return plates.at(index)->GetNode(); }
    /// Stores where the plates are now, and which are shown.
    void SaveChanges();
    std::vector<std::shared_ptr<LicensePlateData>> GetPlatesPositions() const;

private:
    std::vector<Ref<LicensePlateTransform>> plates;
    std::shared_ptr<CarTuningData> build;
};

} // namespace game
