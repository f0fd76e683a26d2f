#pragma once

#include "bake/cars/shape/skin.h"
#include "bake/cars/shape/surfaces.h"

namespace bake {

inline constexpr Vec2 plateSize{0.3f, 0.15f};

/// A lens that can light up.
struct Glow {
    LampKind kind;
    MeshData lens;
    Vec3 centre;
    float size = 0;
};

Finish LensFinish(LampKind kind);
/// A lamp about the origin that shines along +z: its bezel, its lens and its pod.
Surfaces MakeLamp(const LampShape& lamp);
Surfaces MakeGrilles(const EndShape& end, const std::vector<GrilleShape>& grilles);
Surfaces MakeBumper(const Skin& skin, const EndShape& end);
/// The grilles, lamps and plate holder of one end. Adds the lamps of the right side to `glows`.
Surfaces MakeFascia(const EndShape& end, std::vector<Glow>& glows);
Vec3 PlatePosition(const EndShape& end);

} // namespace bake
