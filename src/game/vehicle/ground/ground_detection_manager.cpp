#include "game/vehicle/ground/ground_detection_manager.h"

#include "engine/base/log.h"
#include "engine/render/drawables/particle_system.h"

namespace game {
namespace {

ParticleSystem& AddCloud(Node& root, std::string name, Color color, float size, float lifetime) {
    ParticleSystem& cloud = root.AddChild(std::move(name)).AddComponent<ParticleSystem>();
    cloud.settings = {
        .startSize = size, .startLifetime = lifetime, .startColor = color, .growth = 2.6f, .gravity = -0.5f, .drag = 3};
    return cloud;
}

void BuildDefaultGroundDetectionManager(Node& root) {
    const Ref smoke = AddCloud(root, "Smoke", Color::Rgb(0xE6E2DE, 0.3f), 2.4f, 10);
    const Ref dust = AddCloud(root, "Dust", Color::Rgb(0xB89C74, 0.2f), 1.6f, 2);
    const auto loose = [&](const char* caption, GroundType type, float stiffness) {
        return GroundConfig{caption, type, dust, dust, false, true, stiffness};
    };
    root.AddComponent<GroundDetectionManager>().configs = {
        {"Asphalt", GroundType::Asphalt, nullptr, smoke, true, false, 1},
        loose("Ground", GroundType::Ground, 0.8f),
        loose("Gravel", GroundType::Gravel, 0.75f),
        loose("Dirt", GroundType::Dirt, 0.7f),
        loose("Desert", GroundType::Desert, 0.7f),
        loose("Sand", GroundType::Sand, 0.6f),
    };
}

} // namespace

const std::shared_ptr<const GroundConfig>& GroundDetectionManager::GetDefaultGroundConfig() {
    if (!instance) {
        Node::Create("GroundDetection", {}, &BuildDefaultGroundDetectionManager);
        LogInfo("GroundDetection has been created");
    }
    return instance->defaultGroundConfig;
}

std::shared_ptr<const GroundConfig> GroundDetectionManager::GetGroundConfig(GroundType type) {
    if (!Required())
        return std::make_shared<GroundConfig>();
    const auto found = instance->configsDict.find(type);
    return found != instance->configsDict.end() ? found->second : instance->defaultGroundConfig;
}

Ref<IGroundEntity> GroundDetectionManager::GetGroundEntity(const Node& node) {
    if (!Required())
        return {};
    const auto [entry, isNew] = instance->groundsDictionary.try_emplace(node.InstanceId());
    if (isNew)
        entry->second = node.GetComponent<IGroundEntity>();
    return entry->second;
}

void GroundDetectionManager::Awake() {
    instance = this;
    for (const GroundConfig& config : configs)
        if (!configsDict.emplace(config.groundType, std::make_shared<GroundConfig>(config)).second)
            LogError("Has duplicate type configs");
    defaultGroundConfig = GetGroundConfig(defaultGroundType);
}

Ref<GroundDetectionManager> GroundDetectionManager::Required() {
    if (!instance)
        LogError("Scene without GroundDetection");
    return instance;
}

} // namespace game
