/*
 * Plays benchmark runs through the interface, from the settings and from the drive menu, and
 * counts the reports that reach the server.
 */
#include "flow/flow_test.h"

namespace game {
namespace {

using Benchmark = FlowTest;

TEST_F(Benchmark, ARunEndsInItsResultsWhichMayBeSharedAndAnAbortedOneLeadsStraightBack) {
    const auto startRun = [&] {
        Play({"click #Settings", "click Benchmark", "click Yes", "click Yes", "click Yes", "expect-state Benchmark",
              "expect \"Time left\""});
    };
    Play({"include sign-in", "include first-car"});
    startRun();
    // Waits of 10 and 50 make up the full minute once the short run is chosen partway.
    Play({"wait 10", "click \"One minute only\"", "wait 50", "expect \"Duration: 60.00 sec.\"",
          "expect \"1% low FPS:\"", "click Done", "click Yes", "expect-state Garage", "expect Bellwether"});
    const std::vector<std::string> sent = Requests("benchmark/report HTTP");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0], testing::HasSubstr(R"("durationInSec":60)"));

    startRun();
    Play({"click Stop", "click Yes", "expect-state Garage", "expect Bellwether"});
    Play({"click Drive", "click Benchmark", "expect-state Benchmark", "expect \"Time left\"",
          "click \"One minute only\"", "wait 62", "click Done", "click No", "expect-state Garage"});
    // Still the one report from the first run: neither the stopped run nor the one answered with
    // No has sent any.
    EXPECT_EQ(Requests("benchmark/report HTTP").size(), 1u);
}

} // namespace
} // namespace game
