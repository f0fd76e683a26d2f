#pragma once

namespace game {

/// The surfaces that a group of decals is projected onto.
enum class DecalPlacement { NONE, BODY, CHROME, GLASSES, DETAILS, ACCESSORIES, INTERIOR };

/// The side from which a decal is placed: five directions each for the body, glass, chrome, details and accessories.
// clang-format off
enum class DecalSide {
    NONE,
    LEFT, RIGHT, TOP, FRONT, BACK,
    G_LEFT, G_RIGHT, G_TOP, G_FRONT, G_BACK,
    CH_LEFT, CH_RIGHT, CH_TOP, CH_FRONT, CH_BACK,
    DT_LEFT, DT_RIGHT, DT_TOP, DT_FRONT, DT_BACK,
    AC_LEFT, AC_RIGHT, AC_TOP, AC_FRONT, AC_BACK,
    CUSTOM, ///< placed freely
};
// clang-format on

/// The body's side in the same direction; `NONE` for a side that has no direction.
DecalSide GetOriginalSide(DecalSide side);
/// The same, but a side that has no direction stays as it is.
DecalSide GlassSideToNormal(DecalSide side);
/// From a side of the body to that of another surface; any other side stays as it is.
DecalSide NormalToPlacementSide(DecalSide side, DecalPlacement placement);
/// The surface that a side belongs to; `NONE` for a side that has no direction.
DecalPlacement SurfaceOf(DecalSide side);
/// The same, except that chrome counts as details and the default is the body.
DecalPlacement GetPlacementFromDecal(DecalSide side);

inline bool IsLeft(DecalSide side) {
    return GetOriginalSide(side) == DecalSide::LEFT;
}

inline bool IsRight(DecalSide side) {
    return GetOriginalSide(side) == DecalSide::RIGHT;
}

inline bool IsFront(DecalSide side) {
    return GetOriginalSide(side) == DecalSide::FRONT;
}

inline bool IsBack(DecalSide side) {
    return GetOriginalSide(side) == DecalSide::BACK;
}

} // namespace game
