/*
 * Keeps a mirror picture and five blurred successors, each drawn from the one before, and binds
 * the one that suits a smoothness.
 */
#include "engine/render/pipeline/reflection_map.h"

#include "engine/render/gl/state.h"

namespace engine {
namespace {

struct Level {
    int side;     ///< pixels
    float spread; ///< radians, on top of the level before
};

constexpr Level roughLevels[] = {{128, 0.045f}, {64, 0.12f}, {48, 0.25f}, {32, 0.45f}, {16, 0.9f}};

} // namespace

void ReflectionMap::BindAsTarget(int side) {
    levels[0].Bind({IVec2(side)});
}

void ReflectionMap::Roughen(ShaderLibrary& shaders) {
    const gl::Program& program = shaders.Use(shaders::Roughen());
    for (size_t i = 0; i < std::size(roughLevels); ++i) {
        levels[i + 1].Bind({IVec2(roughLevels[i].side)});
        levels[i].BindColor(UnitIndex(Unit::Main));
        program.Set("uSpread", roughLevels[i].spread);
        gl::DrawFullScreen();
    }
}

void ReflectionMap::Bind(Unit unit, float smoothness) const {
    const int roughest = static_cast<int>(levels.size()) - 1;
    // Smoothness 1 gives level 0, 0.85 gives 0.75 and so level 1, and 0 gives 5.85, which rounds
    // to 6 and is clamped to level 5.
    levels[Clamp(RoundToInt((1 - smoothness) * (roughest + 1) - 0.15f), 0, roughest)].BindColor(UnitIndex(unit));
}

} // namespace engine
