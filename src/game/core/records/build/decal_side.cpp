#include "game/core/records/build/decal_side.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr int directionCount = 5;
/// In the order in which `DecalSide` lists them.
constexpr std::array surfaces{DecalPlacement::BODY, DecalPlacement::GLASSES, DecalPlacement::CHROME,
                              DecalPlacement::DETAILS, DecalPlacement::ACCESSORIES};

bool HasDirection(DecalSide side) {
    return side >= DecalSide::LEFT && side <= DecalSide::AC_BACK;
}

} // namespace

DecalSide GetOriginalSide(DecalSide side) {
    return HasDirection(side) ? DecalSide{(static_cast<int>(side) - 1) % directionCount + 1} : DecalSide::NONE;
}

DecalSide GlassSideToNormal(DecalSide side) {
    return HasDirection(side) ? GetOriginalSide(side) : side;
}

DecalSide NormalToPlacementSide(DecalSide side, DecalPlacement placement) {
    const auto surface = std::ranges::find(surfaces, placement);
    if (SurfaceOf(side) != DecalPlacement::BODY || surface == surfaces.end())
        return side;
    return DecalSide{static_cast<int>(side) + directionCount * static_cast<int>(surface - surfaces.begin())};
}

DecalPlacement SurfaceOf(DecalSide side) {
    return HasDirection(side) ? surfaces[(static_cast<int>(side) - 1) / directionCount] : DecalPlacement::NONE;
}

DecalPlacement GetPlacementFromDecal(DecalSide side) {
    switch (const DecalPlacement surface = SurfaceOf(side)) {
    case DecalPlacement::NONE: return DecalPlacement::BODY;
    case DecalPlacement::CHROME: return DecalPlacement::DETAILS;
    default: return surface;
    }
}

} // namespace game
