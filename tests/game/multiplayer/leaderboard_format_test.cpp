/*
 * Checks leaderboard texts, the joining of records with player profiles, and the custom id made
 * for a player. CountingProfiles takes the place of the profile source and notes each batch it is
 * asked for, so a test can count requests as well as look at rows. The rows test changes the
 * shared current player and puts the earlier one back at its end.
 */
#include "game/multiplayer/leaderboards/leaderboard_service.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(LeaderboardFormat, TimesReadAsMinutesAndScoresWithGroups) {
    using Format = LeaderboardConfig::Format;
    // Times are in milliseconds: 83,456 is 1 minute and 23.456 seconds. Hours appear only once
    // there are some, and a minus sign is not counted when digits are grouped.
    const std::tuple<Format, int64_t, std::string> cases[] = {
        {Format::Time, 83'456, "01:23.456"}, {Format::Time, 3'723'004, "01:02:03.004"},
        {Format::Time, 0, "00:00.000"},      {Format::Score, 1'234'567, "1,234,567"},
        {Format::Score, 999, "999"},         {Format::Score, 0, "0"},
        {Format::Score, -12'345, "-12,345"},
    };
    for (const auto& [format, value, expected] : cases) {
        const LeaderboardConfig config{.leaderboardID = "board", .format = format};
        EXPECT_EQ(config.Formatter().Format(value), expected) << value;
    }
}

/// Knows every player but "stranger", and counts what it is asked.
class CountingProfiles final : public Object, public IProfileProvider {
public:
    Task<std::shared_ptr<SocialProfile>> GetProfile(UID) override { co_return nullptr; }
    Task<ProfileList> GetProfiles(std::vector<UID> uids) override {
        asked.push_back(uids);
        std::vector<std::shared_ptr<SocialProfile>> found;
        // The answer can be shorter than the question, so a caller has to match profiles by uid
        // and not by position.
        for (const UID& uid : uids)
            if (uid != UID("stranger")) {
                found.push_back(std::make_shared<SocialProfile>());
                found.back()->uid = uid;
            }
        co_return found;
    }

    std::vector<std::vector<UID>> asked;
};

using LeaderboardRows = testing_support::SceneTest;

TEST_F(LeaderboardRows, OneProfileRequestServesTheTopAndTheOwnRecordAndAnEmptyBoardAsksNone) {
    const auto profiles = std::make_shared<CountingProfiles>();
    const auto factory = std::make_shared<LeaderboardFactory>(profiles);
    EXPECT_EQ(Await(factory->CreateLeaderboard({})).Count(), 0u);
    EXPECT_TRUE(profiles->asked.empty());

    const auto record = [](const char* owner, const char* metadata) {
        return wire::LeaderboardRecord{.ownerId = UID(owner), .metadata = metadata};
    };
    const UID before = CurrentPlayerProvider::uid, me("me");
    CurrentPlayerProvider::SetUID(me);
    // The player's own record comes twice, among the top and as the owner's, yet one request has
    // to cover both. Only the leader's metadata names a car.
    const wire::LeaderboardRecordList list{.records = {record("leader", R"({"vehicleID":"Sparrow_1"})"),
                                                       record(me.ToString().c_str(), "{}"),
                                                       record("stranger", "not json")},
                                           .ownerRecords = {record(me.ToString().c_str(), "{}")}};
    const LeaderboardResults results = Await(factory->CreateLeaderboard(list));
    ASSERT_EQ(profiles->asked.size(), 1u);
    // A record with unreadable metadata and no profile still keeps its row.
    ASSERT_EQ(results.Count(), 3u);
    EXPECT_EQ(results[0].CarID(), VIN("Sparrow_1"));
    EXPECT_FALSE(results[1].CarID()) << "metadata without a car";
    EXPECT_FALSE(results[2].CarID()) << "metadata that does not read";
    EXPECT_FALSE(results[2].Profile()) << "an owner the server has no profile for";
    EXPECT_TRUE(results[1].IsMyResult() && results.MyResults()[0].IsMyResult());
    EXPECT_FALSE(results[0].IsMyResult());
    EXPECT_TRUE(results[1].Profile() && results.MyResults()[0].Profile());
    CurrentPlayerProvider::SetUID(before);
}

TEST(BackendCustomId, IsTheSameForAPlayerOnEveryRunAndDiffersBetweenPlayers) {
    // Two separate objects made with the same text stand for two runs, so the id cannot depend on
    // anything random or kept in one object.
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
