#pragma once

#include "engine/render/gl/frame_buffer.h"
#include "engine/render/lens.h"
#include "engine/render/lighting/post_effects.h"
#include "engine/render/shaders/shader_library.h"

namespace engine {

/// Takes a picture that was drawn aside to where it belongs. Bloom and depth of field are prepared at small sizes,
/// so that only one pass touches every pixel.
class PostPass {
public:
    struct Settings {
        std::optional<PostEffects::Bloom> bloom;
        std::optional<PostEffects::DepthOfField> depthOfField;
        bool backdrop = false; ///< all of it blurred, behind the screens, in place of the other effects

        /// Those that are present and switched on.
        static Settings From(const PostEffects* effects);
    };

    explicit PostPass(ShaderLibrary& shaders) : shaders(shaders) {}

    /// Leaves any framebuffer bound.
    void Prepare(const gl::FrameBuffer& picture, const Settings& settings);
    /// Into the viewport that is bound.
    void Finish(const gl::FrameBuffer& picture, const Settings& settings, const Lens& lens);

private:
    void Blur(const gl::FrameBuffer& source, gl::FrameBuffer& result, int shrink, float texels, float threshold = 0);

    ShaderLibrary& shaders;
    std::array<gl::FrameBuffer, 4> glow;
    gl::FrameBuffer unfocused;
    std::array<gl::FrameBuffer, 4> haze; ///< the backdrop, ever smaller and softer
};

} // namespace engine
