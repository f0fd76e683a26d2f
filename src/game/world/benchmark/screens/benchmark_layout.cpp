/*
 * Builds the benchmark dialog's page and fills the dialog's node references as it goes. The
 * running bar and the results box are both created here; the dialog later shows one and hides the
 * other. Stop and Done share one handler, which tells them apart by the dialog's own state.
 */
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/world/benchmark/screens/benchmark_dialog.h"

namespace game::kit {
namespace {

void Layout(BenchmarkDialog& dialog) {
    using Run = BenchmarkDialog;
    // Must match the number of texts that OnBenchmarkFinishedAction formats, since it writes text
    // i into node i.
    constexpr int resultLines = 5;
    Elements results;
    for (int i = 0; i < resultLines; ++i)
        results.push_back(Text().OneLine().Into(dialog.metricLines));
    ScenePage(dialog, "Benchmark", {
        Row({
            Symbol(Icon::Speed).Accent(),
            Column({Caption("Time left"), Heading("...").Into(dialog.leftTime)}).Gap(space::none),
            Button("One minute only", Icon::Timer).Into(dialog.buttonShortBenchmark).OnClick(&Run::ShortBenchmarkAction),
            Button("Stop", Icon::Close).Focused().OnClick(&Run::BackButtonActions),
        }).Gap(space::normal).Padding(space::loose, space::normal).Background(color::panel)
            .Into(dialog.layoutRunningBenchmark).At(Anchor::Top),
        Column({
            Heading("Results"),
            Column(std::move(results)).Gap(space::tight),
            Button("Done", Icon::Check).Primary().Focused().OnClick(&Run::BackButtonActions),
        }).Width(size::popUp).Padding(space::loose).Background(color::panel).Into(dialog.layoutFinished)
            .At(Anchor::Center),
    });
}

// Nothing refers to this object by name: constructing it at program start is what hands over the
// layout.
const DialogTemplate<BenchmarkDialog> registration(&Layout);

} // namespace
} // namespace game::kit
