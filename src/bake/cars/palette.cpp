/*
 * Translates the paints of a build into materials. Of maps a finish either to a paint slot, which
 * OfSlot looks up in the build, or to a fixed material that is the same for all cars. Lit gives
 * the glowing counterpart of the lenses that Of describes as switched off.
 */
#include "bake/cars/palette.h"

#include "bake/cars/car_file.h"
#include "engine/base/json/content.h"

namespace bake {
namespace {

/// Even when it is off, a lamp's reflector throws some daylight back through the lens.
MaterialData LampOff(std::string name, Look look, Color gleam) {
    // The same picture serves as texture and as emission map, so the gleam follows the pattern of
    // the lens.
    return {.name = std::move(name),
            .look = look,
            .texture = lensPicture,
            .metallic = 0.3f,
            .smoothness = 1,
            .emission = gleam,
            .emissionMap = lensPicture};
}

} // namespace

// Reads the stock build anew for each palette made this way.
Palette::Palette() : Palette(ReadContent<Json>(stockBuildFile)) {}

Palette::Palette(const Json& build, std::string badgePicture)
    : paints(build.At("paintParams")), badgePicture(std::move(badgePicture)) {}

MaterialData Palette::OfSlot(std::string_view slot) const {
    const Json::Array& all = paints.AsArray();
    // Takes the first paint whose partType is the slot. A build without the slot is an error, not
    // a default colour.
    const auto paint = std::ranges::find(all, Json(slot), [](const Json& each) { return each.At("partType"); });
    if (paint == all.end())
        throw Error("{} has no paint for {}", stockBuildFile, slot);

    MaterialData material{
        .name = std::string(slot), .look = Look::CarPaint, .color = FromJson<Color>(paint->At("color"))};
    const std::string& type = paint->At("colorType").AsText();
    if (type == "Candy") {
        material.look = Look::Candy;
        material.metallic = 0.6f;
    } else if (type == "Glass" || type == "Default") {
        // The type "Default" gives chrome, not plain paint. A type that is not named here stays
        // CarPaint with the build's colour.
        material.look = type == "Glass" ? Look::Glass : Look::Chrome;
        material.smoothness = 1;
    }
    return material;
}

MaterialData Palette::Of(Finish finish) const {
    switch (finish) {
    case Finish::Paint: return OfSlot("BODY");
    case Finish::SecondPaint: return OfSlot("BODY_2");
    case Finish::Glass: return OfSlot("GLASSES");
    case Finish::Chrome: return OfSlot("CHROME");
    case Finish::Aluminum: return OfSlot("ALUMINUM");
    case Finish::ClearLens: return LampOff("clear lens", Look::Chrome, Color::Rgb(0x9ca4ac));
    case Finish::Lens: return LampOff("lens", Look::CarPaint, Color::Rgb(0x780804));
    case Finish::Dull: return {.name = "dull", .smoothness = 0.25f};
    case Finish::Upholstery: return {.name = "upholstery", .smoothness = 0.45f};
    case Finish::Badge:
        return {.name = "badge", .texture = badgePicture, .metallic = 0.3f, .blend = Blend::Alpha, .decal = true};
    }
    return {};
}

ModelNode& Palette::AddPainted(ModelNode& parent, std::string name, const MeshData& mesh, std::string_view slot) const {
    ModelNode& part = parent.AddPart(std::move(name), MappedForPaint(mesh), OfSlot(slot));
    // Kept beside the material, which shows only the colour of this palette's build.
    part.extras["slot"] = slot;
    return part;
}

MaterialData Palette::Lit(Color color, float strength) {
    // With a black base the colour comes from the emission alone.
    return {.name = "lit",
            .look = Look::Emissive,
            .color = colors::black,
            .emission = color,
            .emissionStrength = strength,
            .emissionMap = lensPicture,
            .decal = true};
}

MeshData MappedForPaint(const MeshData& mesh) {
    // The mesh's own coordinates are lost, so this is not for meshes that carry a picture.
    MeshData mapped = BoxMapped(mesh);
    mapped.uvs2 = mapped.uvs;
    return mapped;
}

} // namespace bake
