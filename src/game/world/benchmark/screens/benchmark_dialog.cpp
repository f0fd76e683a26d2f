/*
 * Shows a benchmark run's countdown and then its results, by switching between two layouts. OnOpen
 * hooks the dialog into the manager's finish callback; when that fires, the metrics are turned
 * into text and BackButtonActions changes its question from aborting to sharing. Both ways out end
 * in AbortBenchmarkAndExit.
 */
#include "game/world/benchmark/screens/benchmark_dialog.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/pop_ups/are_you_sure_dialog.h"
#include "game/world/benchmark/benchmark_manager.h"

namespace game {

void BenchmarkDialog::OnOpen(Ref<BenchmarkManager> benchmark, Action finish) {
    manager = benchmark;
    onBenchmarkFinished = std::move(finish);
    layoutFinished->SetActive(false);
    layoutRunningBenchmark->SetActive(true);
    previousActionOfOnBenchmarkFinished =
        std::exchange(manager->onFinishedCallback, Bind(this, &BenchmarkDialog::OnBenchmarkFinishedAction));
}

void BenchmarkDialog::FixedUpdate() {
    // `manager` is empty until OnOpen has run, and a step may come before that.
    if (manager && manager->IsStarted())
        leftTime->SetText(Formatters::TimeLeftString(manager->TimeLeft()));
}

bool BenchmarkDialog::IsBenchmarkStarted() const {
    return manager->IsStarted();
}

void BenchmarkDialog::ShortBenchmarkAction() {
    manager->ShortBenchmark();
    buttonShortBenchmark->interactable = false;
}

void BenchmarkDialog::OnBenchmarkFinishedAction() {
    // From here on the back button offers to share the results instead of asking about an abort.
    isBenchmarkFinished = true;
    layoutFinished->SetActive(true);
    layoutRunningBenchmark->SetActive(false);
    const FpsMetrics metrics = manager->GetMetrics();
    // A high rate means a short frame, so the highest rate is paired with the shortest frame time
    // and the lowest rate with the longest.
    const std::string lines[] = {
        fmt::format("Duration: {:.2f} sec.", static_cast<double>(manager->DurationInSec())),
        fmt::format("Max FPS: {} ({:.2f} ms)", metrics.MaxFps, static_cast<double>(metrics.MinFrameTime)),
        fmt::format("Average FPS: {} ({:.2f} ms)", metrics.AvgFps, static_cast<double>(metrics.AvgFrameTime)),
        fmt::format("Min FPS: {} ({:.2f} ms)", metrics.MinFps, static_cast<double>(metrics.MaxFrameTime)),
        fmt::format("1% low FPS: {} ({:.2f} ms)", metrics.OnePercentLowFps, static_cast<double>(metrics.MaxFrameTime)),
    };
    // The loop is bounded by the text nodes, so `metricLines` may hold no more than the five
    // entries of `lines`.
    for (int i = 0; i < std::ssize(metricLines); ++i)
        metricLines[i]->SetText(lines[i]);
}

void BenchmarkDialog::BackButtonActions() {
    // Leaving is bound to the question's closing and sending to its own callback. Without results,
    // a run with no time left has nothing to abort, so the dialog leaves unasked.
    if (isBenchmarkFinished)
        UI().Open<AreYouSureDialog>(WhenClosed(Bind(this, &BenchmarkDialog::AbortBenchmarkAndExit)),
                                    "Want you to share this Benchmark results with Developers ? This help us to "
                                    "improve our Game. Thank You.",
                                    Bind(this, &BenchmarkDialog::SendResultsToServer));
    else if (manager->TimeLeft() == 0)
        AbortBenchmarkAndExit();
    else
        UI().Open<AreYouSureDialog>("You are sure want to abort Benchmark ?",
                                    Bind(this, &BenchmarkDialog::AbortBenchmarkAndExit));
}

// This also runs after a finished benchmark, so StopBenchmark is then called on a run that has
// already ended. The manager is stopped before the owner's callback takes over.
void BenchmarkDialog::AbortBenchmarkAndExit() {
    manager->StopBenchmark();
    onBenchmarkFinished();
}

void BenchmarkDialog::SendResultsToServer() {
    manager->SendBenchmarkResults();
}

} // namespace game
