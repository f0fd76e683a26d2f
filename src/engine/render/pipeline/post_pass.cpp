/*
 * Shrinks and softens copies of a picture, then joins them with the sharp one in a single
 * full-screen pass. `Prepare` runs first and `Finish` second, with the same picture and settings,
 * since `Finish` reads the buffers that end each chain of blurs. `Prepare` leaves its own buffers
 * bound, so the caller binds the destination in between.
 */
#include "engine/render/pipeline/post_pass.h"

#include "engine/render/gl/state.h"

namespace engine {

PostPass::Settings PostPass::Settings::From(const PostEffects* effects) {
    const auto ifActive = [](const auto& effect) { return effect && effect->active ? effect : std::nullopt; };
    return effects ? Settings{ifActive(effects->bloom), ifActive(effects->depthOfField)} : Settings();
}

void PostPass::Prepare(const gl::FrameBuffer& picture, const Settings& settings) {
    if (settings.bloom) {
        // Only this first pass is given a threshold; the others use the default of 0. From a
        // picture 1920 pixels wide, the glow is 480 wide, then 240, and stays at 240 for the last
        // two.
        Blur(picture, glow[0], 4, 1, Clamp(settings.bloom->threshold, 0, 0.99f));
        Blur(glow[0], glow[1], 2, 1);
        Blur(glow[1], glow[2], 1, 1.5f);
        Blur(glow[2], glow[3], 1, 0.5f);
    }
    if (settings.backdrop) {
        // Each pass samples further out than the one before, so a few small ones blur widely.
        Blur(picture, haze[0], 2, 1);
        Blur(haze[0], haze[1], 1, 1);
        Blur(haze[1], haze[2], 1, 1.5f);
        Blur(haze[2], haze[3], 1, 2.5f);
    } else if (settings.depthOfField) {
        Blur(picture, unfocused, 2, 1);
    }
}

void PostPass::Finish(const gl::FrameBuffer& picture, const Settings& settings, const Lens& lens) {
    const auto& [bloom, focus, backdrop] = settings;
    if (backdrop) { // only stretched over the window: nothing of the sharp picture is left to mix in
        shaders.Use(shaders::Finish());
        haze.back().BindColor(UnitIndex(Unit::Main));
        return gl::DrawFullScreen();
    }
    const gl::Program& program =
        shaders.Use(shaders::Finish(),
                    Features().Add(Feature::Bloom, bloom.has_value()).Add(Feature::DepthOfField, focus.has_value()));
    picture.BindColor(UnitIndex(Unit::Main));
    if (bloom) {
        glow.back().BindColor(UnitIndex(Unit::Second));
        program.Set("uBloom", bloom->intensity);
    }
    if (focus) {
        unfocused.BindColor(UnitIndex(Unit::Rough));
        picture.BindDepth(UnitIndex(Unit::Sharp));
        program.Set("uFocus", Vec4(lens.nearClip, lens.farClip, focus->start, focus->end));
    }
    gl::DrawFullScreen();
}

void PostPass::Blur(const gl::FrameBuffer& source, gl::FrameBuffer& result, int shrink, float texels, float threshold) {
    // Small sources would divide down to nothing, so each side keeps at least one pixel.
    result.Bind({glm::max(source.Size() / shrink, 1)});
    source.BindColor(UnitIndex(Unit::Main));
    const gl::Program& program = shaders.Use(shaders::Blur());
    // Texture coordinates run from 0 to 1, so a distance in texels of the source is divided by its
    // size.
    program.Set("uStep", texels / Vec2(source.Size()));
    program.Set("uThreshold", threshold);
    gl::DrawFullScreen();
}

} // namespace engine
