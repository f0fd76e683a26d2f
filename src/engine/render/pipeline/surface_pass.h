#pragma once

#include "engine/render/pipeline/lighting.h"
#include "engine/render/pipeline/sky_pass.h"

namespace engine {

/// Draws the meshes of one view into the framebuffer and viewport that are bound, which the caller has cleared.
class SurfacePass {
public:
    SurfacePass(ShaderLibrary& shaders, SkyPass& sky) : shaders(shaders), sky(sky) {}

    void Draw(const View& view, const Lighting& lighting, bool withSky);

private:
    /// What items must have in common to be drawn without a change of state.
    struct Style {
        const Material* material = nullptr;
        const ReflectionMap* reflection = nullptr;
        Features features;
        bool mirrored = false;

        bool operator==(const Style&) const = default;
    };

    static Style StyleOf(const DrawItem& item, const View& view, const Lighting& lighting);

    void Upload(const DrawList& list, const Lighting& lighting);
    void DrawItems(const DrawList& list, size_t first, size_t end, const Lighting& lighting);
    void Apply(const Style& style, const Lighting& lighting);
    void DrawInstances(const Mesh& mesh, size_t first, size_t count);

    ShaderLibrary& shaders;
    SkyPass& sky;
    gl::Handle uniforms{gl::Kind::Buffer};
    gl::Handle instances{gl::Kind::Buffer};
};

} // namespace engine
