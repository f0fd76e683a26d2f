#pragma once

#include "engine/scene/node.h"
#include "game/vehicle/ground/ground_config.h"

namespace game {

/// Beside a collider, says what kind of ground it is. Without one it is the default.
class IGroundEntity : public Component {
public:
    virtual std::shared_ptr<const GroundConfig> GetGroundConfig(Vec3 position) const = 0;
};

class ObjectGroundEntity : public IGroundEntity {
public:
    explicit ObjectGroundEntity(GroundType groundType = GroundType::Default) : groundType(groundType) {}

    std::shared_ptr<const GroundConfig> GetGroundConfig(Vec3 position) const override;

    GroundType groundType;
};

struct TerrainGroundConfig {
    uint8_t textureIndex = 0;
    GroundType groundType = GroundType::Default;
};

/// Ground that is painted with several textures, on a square grid whose corner is at its node.
class TerrainGroundEntity : public IGroundEntity {
public:
    /// Notes the strongest texture of each cell. `weights` has a list for each texture, with x as the slower index.
    void CacheDominantTextures(Vec2 terrainSize, int cellsAcross, std::span<const std::vector<float>> weights);
    std::shared_ptr<const GroundConfig> GetGroundConfig(Vec3 position) const override;

    GroundType defaultType = GroundType::Default;
    std::vector<TerrainGroundConfig> groundConfigs;

private:
    void Start() override;

    std::vector<uint8_t> dominateTextures;
    int width = 0; ///< cells
    Vec2 step{1};  ///< metres, along x and z
    std::map<uint8_t, GroundType> groundConfigsDictionary;
};

} // namespace game
