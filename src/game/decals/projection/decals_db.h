#pragma once

#include "engine/math/geometry.h"
#include "engine/render/material.h"
#include "game/prelude.h"

#include <span>

namespace game {

// clang-format off
enum class DecalCategory {
    NONE, PINSTRIPES, PINSTRIPES_2, TILES, FLAGS, GEOMETRY, OTHER, TRIBAL, VELTORAX, VELTORAX2, MORDEXCO, MORDEXCO_2,
    PATTERNS_AND_OTHER, TEXT, AEROGRAPHY, STREET,
};
// clang-format on

/// One picture of an atlas.
struct DecalSprite {
    Rect uv{{0, 0}, {1, 1}};
    float aspect = 1; ///< width over height
    std::shared_ptr<Material> material;
};

struct ShopDecalData {
    int id = 0;
    DecalSprite sprite;
};

struct DecalAtlas {
    DecalCategory category = DecalCategory::NONE;
    std::vector<ShopDecalData> atlasDecals; ///< with consecutive ids

    int RangeStart() const { return atlasDecals.front().id; }
    int RangeEnd() const { return atlasDecals.back().id; }
    bool HasInRange(int id) const { return id >= RangeStart() && id <= RangeEnd(); }
};

/// The pictures that can be put on a car.
struct DecalsDB {
    std::vector<DecalAtlas> atlases;
    DecalSprite defaultSprite;

    // Both give null when there is none.
    const DecalAtlas* GetAtlasBySpriteID(int id) const;
    const DecalAtlas* GetAtlasByCategory(DecalCategory category) const;
    std::vector<DecalAtlas> GetDecalsBy(std::span<const DecalCategory> categories) const;
    std::optional<DecalSprite> GetSpriteByID(int id) const;
    /// The default picture for an unknown id.
    DecalSprite GetDecalByID(int id) const;

    static DecalsDB Load();
};

} // namespace game
