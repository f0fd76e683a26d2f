#pragma once

#include "engine/base/json/record.h"
#include "game/prelude.h"

namespace game {

/// What a benchmark run measured. Frame times are in whole milliseconds.
struct FpsMetrics {
    int MinFps = 0;
    int MaxFps = 0;
    int AvgFps = 0;
    int MinFrameTime = 0;
    int MaxFrameTime = 0;
    int AvgFrameTime = 0;
    int OnePercentLowFps = 0; ///< the mean of the slowest hundredth of the frames

    void Describe(Fields& fields) {
        fields("MinFps", MinFps);
        fields("MaxFps", MaxFps);
        fields("AvgFps", AvgFps);
        fields("MinFrameTime", MinFrameTime);
        fields("MaxFrameTime", MaxFrameTime);
        fields("AvgFrameTime", AvgFrameTime);
        fields("OnePercentLowFps", OnePercentLowFps);
    }
};

/// Collects the rate and time of every frame of a run. One whole number a frame is kept, and sorted once at the end.
class FpsAnalyzer {
public:
    void AddStat(int fps, double frameTimeMs);
    /// All zeros before the first frame; the slowest hundredth is at least one frame.
    FpsMetrics GetMetrics();

private:
    long totalFps = 0;
    double totalFrameTime = 0;
    int frameCount = 0;
    int minFps = std::numeric_limits<int>::max();
    int maxFps = std::numeric_limits<int>::min();
    double minFrameTime = std::numeric_limits<double>::max();
    double maxFrameTime = std::numeric_limits<double>::lowest();
    std::vector<int> fpsForPercentile;
};

} // namespace game
