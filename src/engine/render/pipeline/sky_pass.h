#pragma once

#include "engine/render/lighting/atmosphere.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/reflection_map.h"
#include "engine/render/texture.h"

#include <list>

namespace engine {

/// Draws the sky: behind the world, and into the maps that surfaces reflect.
class SkyPass {
public:
    explicit SkyPass(ShaderLibrary& shaders) : shaders(shaders) {}

    /// Fills the pixels that nothing has been drawn to.
    void DrawBackground(const View& view, const Atmosphere& atmosphere);
    /// The bare sky's map, kept for the few atmospheres that were used last.
    const ReflectionMap& ReflectionOf(const Atmosphere& atmosphere);
    /// With `photographs`, a probe's six sides in two rows, those lie over the sky.
    void Fill(ReflectionMap& map, int side, const Atmosphere& atmosphere, const gl::FrameBuffer* photographs);

    /// Whether a map of one will do for the other.
    static bool LookAlike(const Atmosphere& a, const Atmosphere& b);

private:
    void Describe(const gl::Program& program, const Atmosphere& atmosphere);

    ShaderLibrary& shaders;
    std::optional<Texture> cloudNoise;
    std::list<std::pair<Atmosphere, ReflectionMap>> recent; ///< latest first
};

} // namespace engine
