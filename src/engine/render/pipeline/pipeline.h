#pragma once

#include "engine/render/pipeline/post_pass.h"
#include "engine/render/pipeline/probe_pass.h"
#include "engine/render/quality.h"

namespace engine {

/// Turns what a camera sees into pixels: reflections, the sun's shadows, surfaces and sky, and the finish.
class Pipeline {
public:
    explicit Pipeline(const Quality& quality) : quality(quality) {}

    /// Into `target`, or else the window. A blurred backdrop applies only to the world's picture in the window.
    void Draw(const Camera& camera, const Texture* target, bool blurred = false);

private:
    /// What is needed to draw a picture aside. The window and the targets each have theirs, as their sizes differ.
    struct Workspace {
        gl::FrameBuffer multisampled;
        gl::FrameBuffer picture;
        PostPass post;
    };

    View ViewOf(const Camera& camera, IVec2 size) const;
    void DrawShadows(const View& view, Lighting& lighting);
    void DrawWorld(const Camera& camera, const View& view, const Lighting& lighting);

    const Quality& quality;
    ShaderLibrary shaders;
    SkyPass sky{shaders};
    SurfacePass surfaces{shaders, sky};
    ProbePass probes{surfaces, sky};
    gl::FrameBuffer shadowMap;
    Workspace forWindow{.post = PostPass(shaders)};
    Workspace forTargets{.post = PostPass(shaders)};
};

} // namespace engine
