#pragma once

#include "game/vehicle/ground/ground_entity.h"

#include <unordered_map>

namespace game {

/// The kinds of ground in a scene. A scene that has none gets the usual ones when the first wheel asks.
class GroundDetectionManager : public Component {
public:
    static const std::shared_ptr<const GroundConfig>& GetDefaultGroundConfig();
    /// The default one for a type that has none. Without a manager it is an error, and a ground with no grip.
    static std::shared_ptr<const GroundConfig> GetGroundConfig(GroundType type);
    /// Each node is searched only once.
    static Ref<IGroundEntity> GetGroundEntity(const Node& node);

    GroundType defaultGroundType = GroundType::Asphalt;
    std::vector<GroundConfig> configs;

private:
    void Awake() override;
    static Ref<GroundDetectionManager> Required();

    static inline Ref<GroundDetectionManager> instance;

    std::unordered_map<int, Ref<IGroundEntity>> groundsDictionary; ///< by the node's instance id
    std::map<GroundType, std::shared_ptr<const GroundConfig>> configsDict;
    std::shared_ptr<const GroundConfig> defaultGroundConfig = std::make_shared<GroundConfig>();
};

} // namespace game
