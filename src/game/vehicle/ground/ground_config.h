#pragma once

#include "engine/base/ref.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

enum class GroundType { Default, Asphalt, Ground, Sand, Gravel, Dirt, Desert };

/// How one kind of ground grips, and what tyres throw up from it.
struct GroundConfig {
    std::string caption;
    GroundType groundType = GroundType::Default;
    Ref<ParticleSystem> idleParticles; ///< while rolling
    Ref<ParticleSystem> slipParticles;
    bool temperatureDependent = false; ///< the particles grow as the tyre heats up
    bool speedDependent = false;
    float wheelStiffness = 0; ///< multiplies the tyre's grip
};

} // namespace game
