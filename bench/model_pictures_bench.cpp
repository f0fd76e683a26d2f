#include "engine/platform/application.h"
#include "engine/ui/canvas.h"
#include "game/core/records/build/rim_data.h"
#include "game/core/registry/db.h"
#include "game/decals/accessories/accessories_db.h"
#include "game/tuning/screens/rims_edit_dialog.h"
#include "game/ui/kit/kit.h"

#include <benchmark/benchmark.h>

namespace game::kit {
namespace {

constexpr int rows = 60;
constexpr double frameBudget = 1.0 / 60;

/// The rim editor's list of parts, as it stands on the screen, made of its own rows.
class PartList : public Component {
public:
    Ref<Node> content;
};

void Layout(PartList& list) {
    ScenePage(list, "Rim editor",
              {
                  Panel({Scroll(Column().Gap(space::none).ContentInto(list.content)).MaxHeight(size::tile * 3)})
                      .Width(size::panel)
                      .At(Anchor::Left, {space::screenEdge, 0}),
              });
}

/// Sixty parts of the ten kinds that rims are made of.
std::vector<std::shared_ptr<RimsPartData>> Parts() {
    std::vector<std::shared_ptr<RimsPartData>> parts;
    for (int i = 0; i < rows; ++i) {
        auto part = std::make_shared<RimsPartData>();
        part->id = 101 + i % 10;
        part->uID = NewGuid();
        parts.push_back(part);
    }
    return parts;
}

/// From the frame that builds the list to the one in which every row that can be seen shows its part, drawn at
/// 1280x720 as the player sees it. With `taken` the pictures are there from an earlier opening; without, each is
/// taken anew. The counters give, for one opening, the first frame, the worst of the others and how many frames
/// it took.
void OpenRimPartListOf60(benchmark::State& state) {
    const bool taken = state.range(0) != 0;
    const TemporaryFolder data;
    Application application({.window = {.size = {1280, 720}, .offscreen = true}, .dataFolder = data.path});
    DB databases;
    const ItemTemplate<RimsPartsScrollItemView> rowTemplate(&RimsPartsScrollItemView::Layout);
    const std::vector<std::shared_ptr<RimsPartData>> parts = Parts();
    double firstFrames = 0;
    double worstLaterFrames = 0;
    int frames = 0;

    for (auto _ : state) {
        state.PauseTiming();
        if (!taken)
            for (int id = 101; id <= 110; ++id)
                ModelPictures::Get().Forget(fmt::format("Accessories/ac_{}", id));
        PartList& list = ItemTemplate<PartList>(&Layout).Create(Canvas::Create("Screens").GetNode());
        application.RunFrame(Time::step);
        state.ResumeTiming();

        std::vector<Ref<RimsPartsScrollItemView>> shown;
        for (const std::shared_ptr<RimsPartData>& part : parts) {
            RimsPartsScrollItemView& row = rowTemplate.Create(*list.content);
            row.Init(part, {});
            shown.emplace_back(row);
        }
        const auto allShown = [&] {
            return std::ranges::all_of(shown, [](const Ref<RimsPartsScrollItemView>& row) {
                const UiRect& rect = UiRect::Of(*row->part3DHolder);
                return rect.VisibleScreenRect().IsEmpty() || row->part3DHolder->HasPicture();
            });
        };
        double worstLater = 0;
        for (int frame = 0; frame < 600 && (frame < 2 || !allShown()); ++frame) {
            const auto start = std::chrono::steady_clock::now();
            application.RunFrame(Time::step);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // The first frame lays out the sixty new rows, which has little to do with their pictures.
            if (frame == 0)
                firstFrames += seconds;
            else
                worstLater = std::max(worstLater, seconds);
            ++frames;
        }
        worstLaterFrames += worstLater;

        state.PauseTiming();
        list.GetNode().Root().Destroy();
        application.RunFrame(Time::step);
        state.ResumeTiming();
    }
    const auto perOpening = [&](double value) { return benchmark::Counter(value, benchmark::Counter::kAvgIterations); };
    state.counters["firstFrameMs"] = perOpening(firstFrames * 1000);
    state.counters["worstLaterFrameMs"] = perOpening(worstLaterFrames * 1000);
    state.counters["framesToShow"] = perOpening(frames);
    state.counters["laterOverBudget"] = worstLaterFrames / static_cast<double>(state.iterations()) > frameBudget;
}
BENCHMARK(OpenRimPartListOf60)
    ->ArgName("taken")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly()
    ->UseRealTime();

/// A frame of the open list once its pictures are there: sixty rows, drawn.
void FrameOfRimPartListOf60(benchmark::State& state) {
    const TemporaryFolder data;
    Application application({.window = {.size = {1280, 720}, .offscreen = true}, .dataFolder = data.path});
    DB databases;
    const ItemTemplate<RimsPartsScrollItemView> rowTemplate(&RimsPartsScrollItemView::Layout);
    PartList& list = ItemTemplate<PartList>(&Layout).Create(Canvas::Create("Screens").GetNode());
    for (const std::shared_ptr<RimsPartData>& part : Parts())
        rowTemplate.Create(*list.content).Init(part, {});
    for (int frame = 0; frame < 120; ++frame)
        application.RunFrame(Time::step);
    for (auto _ : state)
        application.RunFrame(Time::step);
    state.counters["draws"] = Renderer::Get().FrameStats().draws;
}
BENCHMARK(FrameOfRimPartListOf60)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly()->UseRealTime();

} // namespace
} // namespace game::kit
