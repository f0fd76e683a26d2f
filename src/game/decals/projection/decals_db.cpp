/*
 * Loads the catalogue of decal pictures and finds them by id or category. Load reads the sheets
 * from decals.json, and CutUp divides each into a grid of sprites with consecutive ids that share
 * one material. Lookups by id depend on that numbering: they find the atlas whose range holds the
 * id, then index into it by the distance from its start.
 */
#include "game/decals/projection/decals_db.h"

#include "engine/assets/assets.h"
#include "engine/base/json/content.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"

namespace game {
namespace {

/// A grid of pictures, numbered along its rows from the top left.
struct AtlasSheet {
    std::string name;
    std::string category;
    int firstID = 0;
    // Both counts must be at least 1: the cell size divides by them, and the range of an atlas is
    // read from its first and last picture.
    int columns = 1;
    int rows = 1;

    void Describe(Fields& fields) {
        fields("name", name);
        fields("category", category);
        fields("firstID", firstID);
        fields("columns", columns);
        fields("rows", rows);
    }
};

DecalAtlas CutUp(const AtlasSheet& sheet) {
    const auto texture = Assets::Require<Texture>("Decals/" + sheet.name);
    const auto material =
        Material{.name = sheet.name, .texture = texture, .smoothness = 0.6f, .blend = Blend::Alpha, .decal = true}
            .Copy();
    const Vec2 cell = 1.0f / Vec2(sheet.columns, sheet.rows);
    // The aspect needs real pixels: a 1024x1024 texture in 4 columns and 2 rows has cells of
    // 256x512, an aspect of 0.5. Without a texture the sheet is taken as square.
    const Vec2 pixels = texture ? cell * Vec2(texture->Size()) : cell;

    // A category name that matches no enumerator throws here and ends the load.
    DecalAtlas atlas{EnumFromName<DecalCategory>(sheet.category).value()};
    for (int i = 0; i < sheet.columns * sheet.rows; ++i) {
        // Numbering runs from the top but texture coordinates from the bottom, so the row is
        // flipped. With 4 columns and 2 rows, picture 5 is in column 1 of the lower row, with its
        // corner at (0.25, 0).
        const Vec2 corner = cell * Vec2(i % sheet.columns, sheet.rows - 1 - i / sheet.columns);
        atlas.atlasDecals.push_back({sheet.firstID + i, {Rect::At(corner, cell), pixels.x / pixels.y, material}});
    }
    return atlas;
}

} // namespace

// The pointer leads into the catalogue's own vector and is good only while that stays unchanged.
// If ranges overlap, the earlier atlas wins.
const DecalAtlas* DecalsDB::GetAtlasBySpriteID(int id) const {
    const auto found = std::ranges::find_if(atlases, [id](const DecalAtlas& atlas) { return atlas.HasInRange(id); });
    return found == atlases.end() ? nullptr : &*found;
}

const DecalAtlas* DecalsDB::GetAtlasByCategory(DecalCategory category) const {
    const auto found = std::ranges::find(atlases, category, &DecalAtlas::category);
    return found == atlases.end() ? nullptr : &*found;
}

// Gives copies, in the catalogue's order and not that of the categories asked for.
std::vector<DecalAtlas> DecalsDB::GetDecalsBy(std::span<const DecalCategory> categories) const {
    std::vector<DecalAtlas> found = atlases;
    std::erase_if(found, [&](const DecalAtlas& atlas) { return std::ranges::count(categories, atlas.category) == 0; });
    return found;
}

std::optional<DecalSprite> DecalsDB::GetSpriteByID(int id) const {
    if (const DecalAtlas* atlas = GetAtlasBySpriteID(id))
        return atlas->atlasDecals[id - atlas->RangeStart()].sprite;
    return std::nullopt;
}

DecalSprite DecalsDB::GetDecalByID(int id) const {
    if (const auto sprite = GetSpriteByID(id))
        return *sprite;
    LogInfo("Atlas for Decal with ID ({0}) not found!", id);
    return defaultSprite;
}

DecalsDB DecalsDB::Load() {
    DecalsDB db;
    for (const AtlasSheet& sheet : ReadContent<std::vector<AtlasSheet>>("decals.json"))
        db.atlases.push_back(CutUp(sheet));
    // The first picture of the first sheet becomes the default. Without one, at() throws and
    // loading fails.
    db.defaultSprite = db.atlases.at(0).atlasDecals.at(0).sprite;
    return db;
}

} // namespace game
