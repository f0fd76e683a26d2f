/*
 * Keeps running sums and extremes of a run's frames, and stores the rates so that GetMetrics can
 * average the slowest ones.
 */
#include "game/world/benchmark/fps_analyzer.h"

namespace game {

void FpsAnalyzer::AddStat(int fps, double frameTimeMs) {
    totalFps += fps;
    totalFrameTime += frameTimeMs;
    ++frameCount;
    minFps = std::min(minFps, fps);
    maxFps = std::max(maxFps, fps);
    minFrameTime = std::min(minFrameTime, frameTimeMs);
    maxFrameTime = std::max(maxFrameTime, frameTimeMs);
    fpsForPercentile.push_back(fps);
}

FpsMetrics FpsAnalyzer::GetMetrics() {
    constexpr double slowestShare = 0.01;
    // Without this, an empty run would divide by zero and report the limits that the extremes
    // start from.
    if (frameCount == 0)
        return {};
    std::ranges::sort(fpsForPercentile);
    // 250 frames give 2.5, cut to 2; 40 give 0.4, cut to 0 and raised to 1.
    const int k = std::max(1, static_cast<int>(frameCount * slowestShare));
    const long slowest = std::accumulate(fpsForPercentile.begin(), fpsForPercentile.begin() + k, 0L);
    return {
        .MinFps = minFps,
        .MaxFps = maxFps,
        .AvgFps = static_cast<int>(totalFps / frameCount),
        .MinFrameTime = static_cast<int>(minFrameTime),
        .MaxFrameTime = static_cast<int>(maxFrameTime),
        .AvgFrameTime = static_cast<int>(totalFrameTime / frameCount),
        .OnePercentLowFps = static_cast<int>(slowest / k),
    };
}

} // namespace game
