#include "game/multiplayer/leaderboards/leaderboard_service.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(LeaderboardFormat, TimesReadAsMinutesAndScoresWithGroups) {
    using Format = LeaderboardConfig::Format;
    const std::tuple<Format, int64_t, std::string> cases[] = {
        {Format::Time, 83'456, "01:23.456"}, {Format::Time, 3'723'004, "01:02:03.004"},
        {Format::Time, 0, "00:00.000"},      {Format::Score, 1'234'567, "1,234,567"},
        {Format::Score, 999, "999"},         {Format::Score, 0, "0"},
        {Format::Score, -12'345, "-12,345"},
    };
    for (const auto& [format, value, expected] : cases) {
        const LeaderboardConfig config{.leaderboardID = "board", .format = format};
        EXPECT_EQ(config.FormatScore(value), expected) << value;
    }
}

TEST(BackendCustomId, IsTheSameForAPlayerOnEveryRunAndDiffersBetweenPlayers) {
    const BackendConnectionService one("curbhop"), again("curbhop");
    const std::string id = one.CustomIdOf(UID("player-1"));
    EXPECT_EQ(id.size(), 64u);
    EXPECT_TRUE(std::ranges::all_of(id, [](char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); }));
    EXPECT_EQ(again.CustomIdOf(UID("player-1")), id);
    EXPECT_NE(one.CustomIdOf(UID("player-2")), id);
    EXPECT_NE(BackendConnectionService("another").CustomIdOf(UID("player-1")), id);
}

} // namespace
} // namespace game
