/*
 * Feeds frame times to the analyzer and checks the figures it sums up.
 */
#include "game/world/benchmark/fps_analyzer.h"

#include <gtest/gtest.h>

namespace game {
namespace {

FpsMetrics Measure(const std::vector<double>& frameTimesMs) {
    FpsAnalyzer analyzer;
    for (const double ms : frameTimesMs)
        analyzer.AddStat(static_cast<int>(1000 / ms), ms);
    return analyzer.GetMetrics();
}

TEST(FpsAnalyzer, GivesTheExtremesTheMeansAndTheSlowestHundredth) {
    const FpsMetrics mixed = Measure({10, 50, 10, 50});
    EXPECT_EQ(mixed.MaxFps, 100);
    EXPECT_EQ(mixed.MinFrameTime, 10);
    EXPECT_EQ(mixed.MinFps, 20);
    EXPECT_EQ(mixed.MaxFrameTime, 50);
    // The mean is taken over the frame rates, (100 + 20 + 100 + 20) / 4 = 60, not from the mean
    // time of 30 ms.
    EXPECT_EQ(mixed.AvgFps, 60);
    EXPECT_EQ(mixed.AvgFrameTime, 30);

    std::vector<double> thousand(990, 10.0);
    for (const double slow : {20, 25, 40, 50, 50, 50, 100, 100, 200, 250})
        thousand.push_back(slow);
    // A hundredth of 1000 frames is the 10 slow ones: 204 / 10, cut to 20.
    EXPECT_EQ(Measure(thousand).OnePercentLowFps, (50 + 40 + 25 + 20 * 3 + 10 * 2 + 5 + 4) / 10);
}

TEST(FpsAnalyzer, AShortOrEmptyRunDividesByNothing) {
    const FpsMetrics none = Measure({});
    EXPECT_EQ(none.AvgFps, 0);
    EXPECT_EQ(none.OnePercentLowFps, 0);
    EXPECT_EQ(none.MinFps, 0);
    // A hundredth of three frames is less than one, so the slowest alone counts: 1000 / 40 = 25.
    EXPECT_EQ(Measure({10, 10, 40}).OnePercentLowFps, 25);
}

} // namespace
} // namespace game
