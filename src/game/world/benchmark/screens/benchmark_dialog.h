#pragma once

#include "game/ui/dialogs/dialog_bases.h"

namespace game {

class BenchmarkManager;

/// Over a benchmark run: the time left and a way to cut it short, then the results and whether to share them.
class BenchmarkDialog final : public BaseDialog {
public:
    /// From now on the end of the run shows the results; only leaving calls `finish`.
    void OnOpen(Ref<BenchmarkManager> benchmark, Action finish);
    /// Asks before it stops a run that has begun, and before it leaves whether to share the results.
    void BackButtonActions() override;

    void ShortBenchmarkAction();
    void OnBenchmarkFinishedAction();
    void AbortBenchmarkAndExit();
    void SendResultsToServer();
    bool IsBenchmarkStarted() const;

    Ref<UiText> leftTime;
    Ref<Node> layoutRunningBenchmark;
    Ref<Node> layoutFinished;
    Ref<engine::Button> buttonShortBenchmark;
    std::vector<Ref<UiText>> metricLines;

private:
    void FixedUpdate() override;

    Ref<BenchmarkManager> manager;
    Action onBenchmarkFinished;
    Action previousActionOfOnBenchmarkFinished; ///< kept, never called
    bool isBenchmarkFinished = false;
};

} // namespace game
