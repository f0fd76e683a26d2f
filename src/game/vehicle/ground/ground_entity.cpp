/*
 * Finds the ground type at a position and has the manager turn it into a configuration. An object
 * has one type throughout. A terrain needs two tables: `Start` maps textures to types, and
 * `CacheDominantTextures` reduces the painted weights to one texture per cell. A query then goes
 * from position to cell, to texture, to type.
 */
#include "game/vehicle/ground/ground_entity.h"

#include "engine/base/log.h"
#include "game/vehicle/ground/ground_detection_manager.h"

namespace game {

std::shared_ptr<const GroundConfig> ObjectGroundEntity::GetGroundConfig(Vec3) const {
    return GroundDetectionManager::GetGroundConfig(groundType);
}

void TerrainGroundEntity::CacheDominantTextures(Vec2 terrainSize, int cellsAcross,
                                                std::span<const std::vector<float>> weights) {
    width = cellsAcross;
    step = terrainSize / static_cast<float>(width);
    dominateTextures.clear();
    for (int cell = 0; cell < width * width; ++cell) {
        // On a tie the texture with the lower index wins. Each list needs at least `width * width`
        // weights, or `at` throws.
        const auto strongest = std::ranges::max_element(weights, {}, [&](const auto& map) { return map.at(cell); });
        dominateTextures.push_back(static_cast<uint8_t>(strongest - weights.begin()));
    }
    LogInfo("Dominant textures cached");
}

std::shared_ptr<const GroundConfig> TerrainGroundEntity::GetGroundConfig(Vec3 position) const {
    const Vec3 offset = position - GetNode().Position();
    const IVec2 cell(Vec2(offset.x, offset.z) / step);
    GroundType type = defaultType;
    // Outside the grid the default type holds, as it does before any caching, when `width` is 0.
    // With `width` 4 and a step of 2, an offset of x 5 and z 3 is cell (2, 1), found at 1 + 4 * 2
    // = 9.
    if (std::min(cell.x, cell.y) >= 0 && std::max(cell.x, cell.y) < width) {
        const auto found = groundConfigsDictionary.find(dominateTextures[cell.y + width * cell.x]);
        if (found != groundConfigsDictionary.end())
            type = found->second;
    }
    return GroundDetectionManager::GetGroundConfig(type);
}

void TerrainGroundEntity::Start() {
    for (const auto& [texture, type] : groundConfigs)
        if (!groundConfigsDictionary.emplace(texture, type).second)
            LogError("[TerrainGroundDetection.GroundConfigs] The value [{0}] is already in the dictionary", texture);
}

} // namespace game
