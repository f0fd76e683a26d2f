/*
 * Times one picture of a street scene, rendered offscreen and read back, at several quality
 * settings. Each run of DrawStreet sets up its own window, loop, renderer and scene tree, lets
 * BuildStreet fill the scene, and then captures the same still view again and again. The scene
 * holds no random values, so the runs differ only in the settings that the registrations at the
 * end pass in.
 */
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/drawables/projector.h"
#include "engine/render/lighting/post_effects.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_tree.h"
#include "support/shapes.h"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

using namespace testing_support;

/// Textured ground, two rows of instances, and glossy things that fill as much of the screen as a car does.
void BuildStreet() {
    Image asphalt({256, 256});
    // Saturation 0 keeps the noise grey, with a brightness from 0.8 up. It depends on the pixel's
    // index alone, so each run gets the same texture.
    for (int i = 0; Pixel & pixel : asphalt.Pixels())
        pixel = Pixel::From(Color::FromHsv({0, 0, 0.8f + 0.2f * Repeat(std::sqrt(++i * 977.0f) * 31, 1)}));
    const std::shared_ptr<Material> road = PlaceGround({0.42f, 0.42f, 0.43f}).material;
    road->texture = std::make_shared<Texture>(asphalt);
    road->tiling = Vec2(500);

    // This bush is both the first of the hundred and the template for the 99 clones. Odd ones go
    // left and even ones right: 1 stands at x -9, z 6 and 2 at x 9, z 8.
    const Node& bush = Place(Ball(7), {.look = Look::Matte, .color = Color::Rgb(0x5a8040)}, {9, 1, 4}, 1.5f).GetNode();
    for (int i = 1; i < 100; ++i)
        bush.Clone().SetPosition({i % 2 == 0 ? 9 : -9, 1, 4 + 2 * i});

    const Material materials[] = {
        {.look = Look::CarPaint, .color = Color::Rgb(0x101014)},
        {.look = Look::Candy, .color = Color::Rgb(0xb01020), .metallic = 0.8f, .smoothness = 0.7f},
        {.look = Look::Chrome},
        {.look = Look::CarPaint, .color = Color::Rgb(0x18a0a8), .metallic = 0.3f},
        {.look = Look::Glass, .color = Color::Rgb(0x203038, 0.4f)}};
    for (float x = -4.2f; const Material& material : materials) {
        Place(Ball(20), material, {x, 1, 0});
        Node::Create("Shadow").AddComponent<Projector>().GetNode().SetPose({x, 1, 0}, FromEuler({90, 0, 0}));
        x += 2.1f;
    }

    Node::Create("Camera").AddComponent<Camera>().GetNode().SetPose({0, 2.4f, -6.5f}, FromEuler({6, 0, 0}));
    PostEffects& effects = Node::Create("Effects").AddComponent<PostEffects>();
    effects.bloom = PostEffects::Bloom();
    effects.depthOfField = PostEffects::DepthOfField();
}

/// At 1280x720. Aim, with no GPU: under 12 ms at the lowest quality.
void DrawStreet(benchmark::State& state, Quality quality, bool behindAPopUp = false) {
    // Destruction runs in reverse, so the scene goes before the renderer and the renderer before
    // the window it was given.
    Window window({.offscreen = true});
    MainLoop loop;
    Renderer renderer(window);
    SceneTree scenes;
    renderer.quality = quality;
    renderer.backdropBlurs = behindAPopUp;
    BuildStreet();
    // An untimed picture first, so that work done only once stays out of the timings.
    renderer.Capture();

    // Reading the picture back makes the device finish it.
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer.Capture());
    state.counters["draws"] = renderer.FrameStats().draws;
    state.counters["triangles"] = renderer.FrameStats().triangles;
}

// The CPU time covers all threads of the process, not just the one that runs the loop.
void InMilliseconds(benchmark::internal::Benchmark* timing) {
    timing->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK_CAPTURE(DrawStreet, Lowest, Quality())->Apply(InMilliseconds);
BENCHMARK_CAPTURE(DrawStreet, LowestBlurredBehindAPopUp, Quality(), true)->Apply(InMilliseconds);
// Fields that are not named keep their defaults, so each variant differs from Lowest only in what
// it lists.
BENCHMARK_CAPTURE(DrawStreet, QuarterTextures, Quality{.textureDetail = 2})->Apply(InMilliseconds);
BENCHMARK_CAPTURE(DrawStreet, HardShadows, Quality{.shadows = 1})->Apply(InMilliseconds);
BENCHMARK_CAPTURE(DrawStreet, PostProcessing, Quality{.postProcessing = true})->Apply(InMilliseconds);
BENCHMARK_CAPTURE(DrawStreet, High, Quality{.shadows = 3, .samples = 4, .postProcessing = true})->Apply(InMilliseconds);

} // namespace
} // namespace engine
