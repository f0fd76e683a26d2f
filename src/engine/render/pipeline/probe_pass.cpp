/*
 * Photographs the surroundings of each visible probe into a sheet of six sides, then turns the
 * sheet into a reflection map with the sky filled in. `Update` picks the probes, `Refresh` decides
 * how many sides are due, and `Photograph` draws one of them. What was drawn is kept by probe
 * between frames, so a probe that is up to date costs nothing.
 */
#include "engine/render/pipeline/probe_pass.h"

#include "engine/async/time.h"
#include "engine/render/gl/state.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

constexpr int sideCount = 6;
constexpr int smallestResolution = 16;
constexpr int largestResolution = 1024;
constexpr float detailScale = 3; ///< a reflection can do with coarse meshes

} // namespace

std::vector<Lighting::Reflection> ProbePass::Update(const View& view, const Lighting& lighting) {
    std::erase_if(byProbe,
                  [](const auto& entry) { return !entry.second.probe || !entry.second.probe->IsActiveAndEnabled(); });

    // The sides are raw material for other pictures, so they are drawn without the effects of the
    // view.
    Lighting ungraded = lighting;
    ungraded.effects = nullptr;
    const Frustum frustum(view.WorldToClip());
    std::vector<Lighting::Reflection> reflections;
    for (ReflectionProbe* probe : ReflectionProbe::All()) {
        if (!frustum.Touches(probe->Box()))
            continue;
        // Nodes of a map stay put when others are added, so the pointers to `map` handed out below
        // hold until an entry is erased.
        Pictures& pictures = byProbe[probe->InstanceId()];
        pictures.probe = probe;
        Refresh(pictures, ungraded);
        reflections.push_back({probe->Box(), &pictures.map});
    }
    std::ranges::sort(reflections, {}, [](const auto& reflection) { return LengthSquared(reflection.box.Size()); });
    return reflections;
}

void ProbePass::Refresh(Pictures& pictures, const Lighting& lighting) {
    const ReflectionProbe& probe = *pictures.probe;
    const int resolution = Clamp(probe.resolution, smallestResolution, largestResolution);
    const bool live = probe.refresh == ReflectionProbe::Refresh::EveryFrame;
    // A live probe that was out of sight for long starts afresh: if last drawn in frame 100, it
    // renews one side in frame 106 but all six in frame 107.
    const bool stale = pictures.resolution != resolution || pictures.version != probe.Version() ||
                       !SkyPass::LookAlike(pictures.atmosphere, lighting.atmosphere) ||
                       (live && (pictures.sides.Size().x == 0 || Time::FrameCount() - pictures.frame > sideCount));
    // The frame check keeps a second view in the same frame from renewing another side.
    if (!stale && (!live || pictures.frame == Time::FrameCount()))
        return;

    pictures.atmosphere = lighting.atmosphere;
    pictures.resolution = resolution;
    pictures.version = probe.Version();
    pictures.frame = Time::FrameCount();
    for (int i = 0; i < (stale ? sideCount : 1); ++i)
        Photograph(pictures, std::exchange(pictures.nextSide, (pictures.nextSide + 1) % sideCount), lighting);
    sky.Fill(pictures.map, std::min(2 * resolution, largestResolution), lighting.atmosphere, &pictures.sides);
    // A probe that is not live needs only its map. Should it become live later, the empty sheet
    // makes it stale and all six sides are drawn.
    if (!live)
        pictures.sides = {};
}

// The sides lie in two rows, +X +Y +Z below and -X -Y -Z above.
void ProbePass::Photograph(Pictures& pictures, int side, const Lighting& lighting) {
    const ReflectionProbe& probe = *pictures.probe;
    const int resolution = pictures.resolution;
    // Side 4, for instance, goes to column 1 of row 1, which is -Y.
    const IVec2 cell(side % 3, side / 3);
    Vec3 forward;
    forward[cell.x] = cell.y == 0 ? 1 : -1;

    pictures.sides.Bind({IVec2(3, 2) * resolution, gl::FrameBuffer::Contents::ColorAndDepth});
    gl::ResetState();
    glViewport(cell.x * resolution, cell.y * resolution, resolution, resolution);
    glScissor(cell.x * resolution, cell.y * resolution, resolution, resolution);
    // Clearing ignores the viewport, so without the scissor it would wipe the other five sides as
    // well.
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    const Vec3 position = probe.GetNode().Position();
    // Six square views of 90 degrees meet without gaps. Looking straight up or down needs another
    // up vector, as the usual one would be parallel to the view.
    surfaces.Draw({.position = position,
                   .rotation = LookRotation(forward, forward.y == 0 ? axis::up : axis::forward),
                   .lens = {90, probe.nearClip, probe.farClip},
                   .size = IVec2(resolution),
                   .cullingMask = probe.cullingMask,
                   .detailOrigin = position,
                   .detailScale = detailScale},
                  lighting, false);
}

} // namespace engine
