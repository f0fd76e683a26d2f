/*
 * Keeps ready-made pools of spark and splinter systems and plays one at the point of a collision.
 * Awake builds both pools as children of this node and publishes the instance through which other
 * effects reach them. A pool hands out its systems in rotation, so several bursts can be in the
 * air at once without creating nodes during play.
 */
#include "game/vehicle/effects/effects_manager.h"

#include "engine/physics/collider.h"
#include "engine/render/drawables/particle_system.h"

namespace game {
namespace {

constexpr int sparkSystems = 8;
constexpr int splinterSystems = 3;

constexpr ParticleSystem::Settings sparks{
    .burst = 14,
    .spread = 80,
    .startSpeed = 5,
    .startSize = 0.035f,
    .startLifetime = 0.55f,
    .startColor = Color::Rgb(0xffd98a),
    .variation = 0.6f,
    .endTint = Color::Rgb(0xff5a14, 0),
    .gravity = 9.8f,
    .drag = 1.2f,
    .streak = 0.04f,
};

constexpr ParticleSystem::Settings splinters{
    .burst = 22,
    .spread = 70,
    .radius = 0.2f,
    .startSpeed = 4,
    .startSize = 0.06f,
    .startLifetime = 0.9f,
    .startColor = Color::Rgb(0xa8794a),
    .variation = 0.5f,
    .gravity = 9.8f,
    .drag = 0.6f,
    .streak = 0.025f,
};

PoolParticles MakePool(Node& parent, const std::string& name, int count, const ParticleSystem::Settings& settings) {
    PoolParticles pool;
    for (int index = 0; index < count; ++index) {
        Node& node = parent.AddChild(name);
        // Points the node's forward axis straight up. The second argument only settles the roll,
        // and may not be parallel to the first.
        node.SetRotation(LookRotation(axis::up, axis::forward));
        pool.particles.emplace_back(node.AddComponent<ParticleSystem>())->settings = settings;
    }
    return pool;
}

} // namespace

void PoolParticles::PlayAtPosition(Vec3 point) {
    if (particles.empty())
        return;
    // Wraps the index before use: with 8 systems, the ninth call finds 8, turns it into 0 and
    // plays the first one again.
    currentIndex %= particles.size();
    ParticleSystem& system = *particles[currentIndex++];
    system.GetNode().SetPosition(point);
    system.Play();
}

void EffectsManager::Awake() {
    ins = this;
    carSparksCollision = MakePool(GetNode(), "Sparks", sparkSystems, sparks);
    woodCollision = MakePool(GetNode(), "Splinters", splinterSystems, splinters);
}

void EffectsManager::PlayCarCollision(const std::shared_ptr<const PhysicsMaterial>& material, Vec3 point) {
    if (!material)
        carSparksCollision.PlayAtPosition(point);
    else if (material->name == wood)
        woodCollision.PlayAtPosition(point);
}

} // namespace game
