/*
 * Draws one camera's picture from start to end: lighting, reflections, shadow map, world and post
 * effects. Each stage adds to the same Lighting, which the next one reads, so their order is
 * fixed. A plain picture goes straight to the window; one that needs scaling, multisampling,
 * effects or a target is drawn aside first and finished into its destination. The window's main
 * picture alone follows the quality's scale, samples and post effects.
 */
#include "engine/render/pipeline/pipeline.h"

#include "engine/render/camera.h"
#include "engine/render/gl/state.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

using Contents = gl::FrameBuffer::Contents;

struct ShadowLevel {
    int side;     ///< pixels
    float radius; ///< metres
};

// Level 1 is the first entry. Texels shrink from 44 / 1024 = 0.043 metres to 112 / 4096 = 0.027,
// although the area grows.
constexpr ShadowLevel shadowLevels[Quality::bestShadows] = {{1024, 22}, {1536, 30}, {2048, 36}, {4096, 56}};
constexpr float shadowDepth = 150; ///< metres towards the sun within which things cast shadows
constexpr float usualFieldOfView = 60;
constexpr float smallestScale = 0.1f;
constexpr float largestScale = 2;
constexpr float blurredScale = 0.5f; // a picture that will be blurred needs no more

/// The sun's view of what lies just ahead. It moves in whole pixels, so that the edges of shadows do not crawl.
View SunView(const View& view, Vec3 toSun, ShadowLevel level) {
    // Near the vertical, up would be almost parallel to the line of sight and leave the roll
    // undefined, so another axis takes over.
    const Quat rotation = LookRotation(-toSun, std::abs(toSun.y) > 0.99f ? axis::forward : axis::up);
    const float pixel = 2 * level.radius / level.side;
    // With a radius of 36 the centre lies 23.4 metres ahead, which leaves 12.6 metres of shadows
    // behind the viewer.
    const Vec3 ahead = view.position + view.rotation * axis::forward * (level.radius * 0.65f);
    // The rounding happens in the sun's own axes, where a step is one texel of the map, and the
    // result is then turned back into the world.
    const Vec3 center = rotation * (glm::round(glm::conjugate(rotation) * ahead / pixel) * pixel);

    // The copy keeps the culling mask and the origin for detail, so shadows are cast by the same
    // level of detail that the viewer sees.
    View sun = view;
    sun.position = center + toSun * shadowDepth;
    sun.rotation = rotation;
    // The far plane is at 240 metres, which is 90 beyond the centre.
    sun.lens = {.nearClip = 0, .farClip = shadowDepth * 1.6f, .orthographic = true, .orthographicSize = level.radius};
    sun.size = IVec2(level.side);
    sun.shadowCastersOnly = true;
    return sun;
}

/// Confines drawing and clearing to the rectangle.
void BindDestination(const Texture* target, IVec2 corner, IVec2 size) {
    if (target)
        target->BindAsTarget();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(corner.x, corner.y, size.x, size.y);
    // The viewport does not limit glClear, so the scissor has to.
    glScissor(corner.x, corner.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
}

} // namespace

void Pipeline::Draw(const Camera& camera, const Texture* target, bool blurred) {
    // A null target means the window and requires a camera without a target of its own. A target
    // that is not the camera's is filled whole, without regard to the camera's rectangle.
    const bool ownTarget = target == camera.target.get();
    const Rect rect = ownTarget ? camera.PixelRect() : Rect::At(Vec2(0), target->Size());
    const bool isWorld = camera.role == Camera::Role::World;
    const bool mainPicture = isWorld && !target;
    const bool backdrop = mainPicture && blurred;
    const float scale = backdrop      ? blurredScale
                        : mainPicture ? Clamp(quality.renderScale, smallestScale, largestScale)
                                      : 1;
    const int samples = mainPicture && !backdrop ? std::max(quality.samples, 1) : 1;
    // At least one pixel each way, since the aspect divides by the height.
    const View view = ViewOf(camera, glm::max(IVec2(rect.Size() * scale), 1));

    Lighting lighting = Lighting::For(camera);
    lighting.skyReflection = &sky.ReflectionOf(lighting.atmosphere);
    if (isWorld && !camera.atmosphere)
        lighting.probes = probes.Update(view, lighting);
    if (isWorld)
        DrawShadows(view, lighting);

    // Probes and shadows have drawn to places of their own, so the state is set up afresh for the
    // picture.
    gl::ResetState();
    auto post = PostPass::Settings::From(mainPicture && quality.postProcessing ? lighting.effects : nullptr);
    post.backdrop = backdrop; // at every quality, as screens rely on it to be legible
    if (!target && scale == 1 && samples == 1 && !post.bloom && !post.depthOfField && !post.backdrop) {
        BindDestination(nullptr, rect.min, rect.Size());
        DrawWorld(camera, view, lighting);
        return;
    }

    Workspace& aside = target ? forTargets : forWindow;
    (samples > 1 ? aside.multisampled : aside.picture).Bind({view.size, Contents::ColorAndDepth, samples});
    glClearColor(0, 0, 0, 0);
    // DrawWorld clears colour only for a world without sky, so an overlay drawn aside would
    // otherwise keep an older picture. Drawn directly, it keeps what is already in the window.
    if (!isWorld)
        glClear(GL_COLOR_BUFFER_BIT);
    DrawWorld(camera, view, lighting);
    // Depth is resolved just for depth of field.
    if (samples > 1)
        aside.multisampled.ResolveInto(aside.picture, post.depthOfField.has_value());
    aside.post.Prepare(aside.picture, post);
    // Bound after Prepare and right before Finish, which writes the result there.
    BindDestination(target, rect.min, rect.Size());
    aside.post.Finish(aside.picture, post, view.lens);
}

View Pipeline::ViewOf(const Camera& camera, IVec2 size) const {
    const Node& node = camera.GetNode();
    Lens lens = camera.lens;
    // The draw distance is how far into the world one sees; an overlay that draws flat over the screens, at whatever
    // depth their size asks for, is no view into it.
    if (!(camera.role == Camera::Role::Overlay && lens.orthographic))
        lens.farClip = std::min(lens.farClip, quality.drawDistance);

    // A long lens brings things near, and they need their detail.
    const float zoom = lens.orthographic ? 0 : std::min(lens.fieldOfView / usualFieldOfView, 1.0f);
    return {.position = node.Position(),
            .rotation = node.Rotation(),
            .lens = lens,
            .size = size,
            .cullingMask = camera.cullingMask,
            .detailOrigin = node.Position(),
            .detailScale = zoom * Quality::usualDetailBias / std::max(quality.detailBias, 0.01f)};
}

// Returning early leaves the shadow view empty, which the uniforms take as no shadows.
void Pipeline::DrawShadows(const View& view, Lighting& lighting) {
    const Sun& sun = lighting.atmosphere.sun;
    if (quality.shadows <= 0 || lighting.shadows == Light::Shadows::None || sun.intensity * sun.shadowStrength <= 0)
        return;
    if (quality.shadows == 1)
        lighting.shadows = Light::Shadows::Hard;

    const View sunView =
        SunView(view, Normalized(sun.direction), shadowLevels[std::min(quality.shadows, Quality::bestShadows) - 1]);
    gl::ResetState();
    shadowMap.Bind({sunView.size, Contents::ShadowDepth});
    glClear(GL_DEPTH_BUFFER_BIT);
    surfaces.Draw(sunView, lighting, false);

    // The map is bound for reading and announced in the lighting only now, as the pass above was
    // still drawing into it.
    shadowMap.BindDepth(UnitIndex(Unit::Shadow));
    lighting.shadowView = sunView;
}

void Pipeline::DrawWorld(const Camera& camera, const View& view, const Lighting& lighting) {
    const bool isWorld = camera.role == Camera::Role::World;
    const bool withSky = isWorld && camera.background == Camera::Background::Sky;
    const Color color = camera.backgroundColor;
    // The colour is multiplied by its alpha: a red of 0.8 at alpha 0.5 is cleared to 0.4.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_DEPTH_BUFFER_BIT | (isWorld && !withSky ? GL_COLOR_BUFFER_BIT : 0));
    // The scissor was needed for the clear; from here the viewport confines the drawing.
    glDisable(GL_SCISSOR_TEST);
    surfaces.Draw(view, lighting, withSky);
}

} // namespace engine
