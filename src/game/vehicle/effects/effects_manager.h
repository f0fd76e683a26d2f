#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
struct PhysicsMaterial;
} // namespace engine

namespace game {

/// A fixed set of particle systems that are used in turn.
struct PoolParticles {
    void PlayAtPosition(Vec3 point);

    std::vector<Ref<ParticleSystem>> particles;
    size_t currentIndex = 0;
};

/// The sparks and splinters of collisions. One lives for the whole run.
class EffectsManager final : public Component {
public:
    /// The name of the physics material that splinters.
    static constexpr char wood[] = "wood";

    /// Sparks off what has no material, splinters off wood, and nothing off anything else.
    void PlayCarCollision(const std::shared_ptr<const PhysicsMaterial>& material, Vec3 point);

    /// What sparks off a car that scrapes along.
    PoolParticles& CarSparksCollision() { return carSparksCollision; }

    static inline Ref<EffectsManager> ins;

private:
    void Awake() override;

    PoolParticles carSparksCollision;
    PoolParticles woodCollision;
};

} // namespace game
