/*
 * Chooses the material, the tiling, the drawing distance and the shadow for each surface of the
 * city. The surface's own name becomes the material's name and, where there is a picture, the name
 * of that picture, so renaming a Surface also means renaming its picture. A surface without a case
 * of its own lands in the default and is treated as a wall with windows.
 */
#include "bake/city/surfaces.h"

#include "engine/base/text/enum_name.h"

namespace bake {

SurfaceLook LookOf(Surface surface) {
    constexpr float lostInHaze = 300; // metres; only walls, which make the skyline, are drawn from further off
    const std::string name = EnumName(surface);
    const MaterialData plain{.name = name, .look = Look::Matte};
    MaterialData textured = plain;
    textured.texture = "City/Surfaces/" + name;

    switch (surface) {
    case Surface::Asphalt: return {textured, 7, lostInHaze};
    case Surface::Paving: return {textured, 6, 200};
    case Surface::Grass: return {textured, 9, lostInHaze};
    case Surface::Sand: return {textured, 12};
    case Surface::RoofTiles: return {.material = textured, .visibleTo = lostInHaze, .castsShadow = true};
    case Surface::Plain: return {.material = plain, .visibleTo = lostInHaze, .castsShadow = true};
    case Surface::Trim: return {.material = plain, .visibleTo = 75, .castsShadow = true};
    case Surface::Markings: return {.material = {.name = name, .look = Look::Matte, .decal = true}, .visibleTo = 150};
    case Surface::Neon: return {.material = {.name = name, .look = Look::Unlit}, .visibleTo = 350};
    // Shade and LampLight share one picture. Alpha blending lays a dark tint over the ground here,
    // while additive blending below can only brighten it.
    case Surface::Shade:
        return {.material = {.name = name,
                             .look = Look::Unlit,
                             .color = Color::Rgb(0x101428, 0.5f),
                             .texture = "City/Surfaces/Patch",
                             .blend = Blend::Alpha,
                             .decal = true},
                .visibleTo = 60};
    case Surface::LampLight:
        return {.material = {.name = name,
                             .look = Look::Unlit,
                             .color = Color::Rgb(0xffc27a, 0.6f),
                             .texture = "City/Surfaces/Patch",
                             .blend = Blend::Additive,
                             .decal = true},
                .visibleTo = 130};
    default: // walls with windows
        textured.emission = colors::white;
        // The lit windows are a second picture beside the first: Offices needs both Offices and
        // OfficesLit.
        textured.emissionMap = textured.texture + "Lit";
        textured.emitsOnlyAtNight = true;
        return {.material = textured, .castsShadow = true};
    }
}

} // namespace bake
