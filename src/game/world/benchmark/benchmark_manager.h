#pragma once

#include "engine/scene/node.h"
#include "game/world/benchmark/fps_analyzer.h"

namespace game {

/// Flies a camera round a fixed route through the city for a set time and measures every frame on the way. It
/// stands in the city's scene, on the node of "Benchmark/BenchmarkCamera", whose children are the route.
class BenchmarkManager final : public Component {
public:
    struct Settings {
        float speed = 12;                      ///< metres a second, and degrees a second of turning
        int shortBenchmarkTime = 60;           ///< seconds
        float delayBeforeCollectFirstData = 3; ///< seconds between setting up and starting
    };

    /// Flies `camera`, once the set-up wait is over. `onBenchmarkFinished` is called when the run stops.
    Task<> Init(Ref<Node> camera, Action onBenchmarkFinished);
    /// Ends the run and calls `onFinishedCallback`.
    void StopBenchmark();
    FpsMetrics GetMetrics() { return analyzer.GetMetrics(); }
    /// Cuts the run to the short length; one that has run longer stops on the next frame.
    void ShortBenchmark() { benchmarkTimeInSec = settings.shortBenchmarkTime; }
    Task<> SendBenchmarkResults();

    bool IsStarted() const { return isStarted; }
    int DurationInSec() const { return benchmarkTimeInSec; }
    /// Seconds; 0 before the start and after the end.
    float TimeLeft() const { return timeLeft; }

    Settings settings;
    int benchmarkTimeInSec = 360;
    std::vector<Ref<Node>> waypoints;
    Action onFinishedCallback;

private:
    void Update() override;
    /// A run cut off by leaving the city gives back the screen's sleep and the frame rate's setting.
    void OnDestroy() override;
    void FlyAndRecord();

    Ref<Node> camera;
    FpsAnalyzer analyzer;
    int currentWaypointIndex = 0;
    bool isStarted = false;
    double startTime = 0;
    float timeLeft = 0;
};

} // namespace game
