/*
 * Supplies the ground configuration for a ground type and the ground entity that sits on a node,
 * out of one shared instance. Asking for the default configuration while there is no instance
 * builds a node from the content database: clouds first, then the manager, whose `Awake` turns the
 * list of configs into a dictionary. The lookups by type and by node build nothing; without an
 * instance they log an error and return a fallback. In a scene with no manager of its own, the
 * default must therefore be asked for first.
 */
#include "game/vehicle/ground/ground_detection_manager.h"

#include "engine/base/json/content.h"
#include "engine/base/log.h"
#include "engine/math/math_json.h"
#include "engine/render/drawables/particle_system.h"
#include "game/core/registry/db.h"

namespace game {
namespace {

/// The usual kinds of ground, as content/vehicle/grounds.json sets them. Grounds share their clouds by name.
struct GroundsDB {
    struct Ground {
        std::string caption;
        GroundType groundType = GroundType::Default;
        std::string idleParticles; ///< the name of a cloud, or none
        std::string slipParticles;
        bool temperatureDependent = false;
        bool speedDependent = false;
        float wheelStiffness = 0;

        void Describe(Fields& fields) {
            fields("Caption", caption);
            fields("GroundType", groundType);
            fields("IdleParticles", idleParticles);
            fields("SlipParticles", slipParticles);
            fields("TemperatureDependent", temperatureDependent);
            fields("SpeedDependent", speedDependent);
            fields("WheelStiffness", wheelStiffness);
        }
    };

    std::map<std::string, ParticleSystem::Settings> particles;
    GroundType defaultGroundType = GroundType::Asphalt;
    std::vector<Ground> configs;

    static GroundsDB Load() {
        constexpr char file[] = "vehicle/grounds.json";
        GroundsDB grounds = ReadContent<GroundsDB>(file);
        // A cloud name that is not in `particles` stops the load here, with the caption of the
        // ground that uses it, instead of failing in `clouds.at` while the scene is being built.
        // An empty name is allowed and means no cloud.
        for (const Ground& ground : grounds.configs)
            for (const std::string& cloud : {ground.idleParticles, ground.slipParticles})
                if (!cloud.empty() && !grounds.particles.contains(cloud))
                    throw Error("{}: {}: no cloud is called \"{}\"", file, ground.caption, cloud);
        return grounds;
    }

    void Describe(Fields& fields) {
        fields("Particles", particles);
        fields("DefaultGroundType", defaultGroundType);
        fields("Configs", configs);
    }
};

void BuildDefaultGroundDetectionManager(Node& root) {
    const GroundsDB& grounds = DB::Get<GroundsDB>();
    std::map<std::string, Ref<ParticleSystem>, std::less<>> clouds;
    // One child node is made for each named cloud, so two grounds that give the same name end up
    // with the same particle system.
    for (const auto& [name, look] : grounds.particles)
        (clouds[name] = root.AddChild(name).AddComponent<ParticleSystem>())->settings = look;
    const auto cloud = [&](const std::string& name) { return name.empty() ? nullptr : clouds.at(name); };

    GroundDetectionManager& manager = root.AddComponent<GroundDetectionManager>();
    // `Awake` reads `defaultGroundType` and `configs`, so both have to be filled in before it
    // runs.
    manager.defaultGroundType = grounds.defaultGroundType;
    for (const GroundsDB::Ground& ground : grounds.configs)
        manager.configs.push_back({ground.caption, ground.groundType, cloud(ground.idleParticles),
                                   cloud(ground.slipParticles), ground.temperatureDependent, ground.speedDependent,
                                   ground.wheelStiffness});
}

} // namespace

const std::shared_ptr<const GroundConfig>& GroundDetectionManager::GetDefaultGroundConfig() {
    if (!instance) {
        Node::Create("GroundDetection", {}, &BuildDefaultGroundDetectionManager);
        LogInfo("GroundDetection has been created");
    }
    // This is a reference to the manager's own member; copy the pointer to keep the config for
    // longer than the manager.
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
    // The insertion and the test for a first visit are one step. A node without an entity is
    // remembered too, as an empty reference, so an entity added to it after the first query is not
    // found.
    const auto [entry, isNew] = instance->groundsDictionary.try_emplace(node.InstanceId());
    if (isNew)
        entry->second = node.GetComponent<IGroundEntity>();
    return entry->second;
}

void GroundDetectionManager::Awake() {
    // Set first, because `GetGroundConfig` below goes through `instance`.
    instance = this;
    // `emplace` keeps what is there: of two configs for the same type the first one counts, and
    // the second is only logged.
    for (const GroundConfig& config : configs)
        if (!configsDict.emplace(config.groundType, std::make_shared<GroundConfig>(config)).second)
            LogError("Has duplicate type configs");
    // If the default type has no config either, the lookup returns `defaultGroundConfig` as it
    // stands, which is the blank one from its initialiser, so the pointer is not null.
    defaultGroundConfig = GetGroundConfig(defaultGroundType);
}

Ref<GroundDetectionManager> GroundDetectionManager::Required() {
    if (!instance)
        LogError("Scene without GroundDetection");
    return instance;
}

} // namespace game
