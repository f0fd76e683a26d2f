#include "engine/platform/application.h"
#include "engine/ui/canvas.h"
#include "game/ui/kit/kit.h"

#include <benchmark/benchmark.h>

namespace game::kit {
namespace {

class Shop : public Component {};

/// A hundred buttons, each of a face, an icon and a text.
void Layout(Shop& shop) {
    Page(shop, "Shop", {GridOfColumns(10, Elements(100, Button("Buy", Icon::Paid)))});
}

/// Aims: with nothing drawn, under 50 us; drawn, at most 10 draws.
void FrameOfAnUnchangedScreenOf300Elements(benchmark::State& state) {
    const TemporaryFolder data;
    Application application({.window = {.offscreen = true}, .dataFolder = data.path});
    ItemTemplate<Shop>(&Layout).Create(Canvas::Create("Screens").GetNode());
    Renderer::Get().drawing = state.range(0) != 0;
    application.RunFrame(Time::step);
    for (auto _ : state)
        application.RunFrame(Time::step);
    state.counters["draws"] = Renderer::Get().FrameStats().draws;
}
BENCHMARK(FrameOfAnUnchangedScreenOf300Elements)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace game::kit
