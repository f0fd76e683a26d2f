/*
 * Checks how chat ids are sorted into kinds and built, how a line of chat reads, and how players
 * who come and go are tracked. The id checks call plain functions, the line is laid out on a
 * screen, and the presence check feeds events straight into a ChatService and reads its list and
 * its log.
 */
#include "engine/ui/graphics/ui_text.h"
#include "game/input/controls_fixture.h"
#include "game/multiplayer/chat/chat_config.h"
#include "game/multiplayer/chat/chat_service.h"
#include "game/multiplayer/chat/screens/chat_dialog.h"
#include "game/ui/kit/item_template.h"
#include "support/scene_test.h"

namespace game {
namespace {

TEST(ChatChannels, AnIdTellsItsKindByItsPartsClubFirstAndOtherwiseIsPrivate) {
    // The order of the rules shows in the last row: club# wins over a colon, but a colon wins over
    // group#, so group#x:y is private.
    const std::pair<std::string_view, ChatType> cases[] = {
        {"club#Night Owls", ChatType::CHAT_TYPE_CLUB}, {"3:7", ChatType::CHAT_TYPE_PRIVATE},
        {"main", ChatType::CHAT_TYPE_PRIVATE},         {"group#4", ChatType::CHAT_TYPE_GROUP},
        {"game#9", ChatType::CHAT_TYPE_GROUP},         {"lobby", ChatType::CHAT_TYPE_PRIVATE},
        {"club#a:b", ChatType::CHAT_TYPE_CLUB},        {"group#x:y", ChatType::CHAT_TYPE_PRIVATE},
    };
    for (const auto& [id, type] : cases)
        EXPECT_EQ(ChatConfig::ProviderTypeByChatID(id), type) << id;
}

TEST(ChatChannels, APrivateIdPutsTheSmallerIdFirstComparingNumbersAsNumbers) {
    // Both players have to reach the same id, whoever asks. As numbers 9 goes before 10, though as
    // text 10 would be first; 9x is no number, so that pair is compared as text and 10 leads.
    // Leading zeros stay in the id.
    const std::tuple<UID, UID, std::string> cases[] = {
        {"7", "3", "3:7"},       {"3", "7", "3:7"},           {"5", "5", "5:5"},     {"10", "9", "9:10"},
        {"009", "10", "009:10"}, {"b-2", "a-10", "a-10:b-2"}, {"10", "9x", "10:9x"},
    };
    for (const auto& [a, b, id] : cases)
        EXPECT_EQ(ChatChannelController::GetPrivateChatIDBetween(a, b), id) << id;
}

using ChatLines = ControlsFixture;

TEST_F(ChatLines, ALineReadsAsTimeSenderAndTextOnOneLine) {
    auto& row = *Node::Create("Line", screen, LaidOut(&ChatLineView::Layout)).GetComponent<ChatLineView>();
    row.Init({.SendFrom = "ann", .Message = "<b>hi</b>\nthere", .time = DateTime::FromUnixSeconds(1'700'000'000)});
    // Tags typed by the sender stay visible as text, and the line break turns into a space.
    EXPECT_THAT(row.text->PlainText(), testing::MatchesRegex(R"(\[[0-2][0-9]:[0-5][0-9]\] <ann> <b>hi</b> there)"));
}

using ChatPresence = testing_support::SceneTest;

TEST_F(ChatPresence, PlayersJoiningAndLeavingAreKeptOnceEach) {
    const auto service = std::make_shared<ChatService>(nullptr);
    const auto user = [](const char* id) { return wire::UserPresence{.userId = UID(id), .username = id}; };
    // Bo joins two channels and is kept once; the user with the id "nobody" leaves without having
    // joined, which changes nothing.
    service->OnReceivedChannelPresence({.channelId = "main", .joins = {user("ana"), user("bo")}});
    service->OnReceivedChannelPresence({.channelId = "club#x", .joins = {user("bo"), user("cy")}});
    service->OnReceivedChannelPresence({.channelId = "main", .leaves = {user("ana"), user("nobody")}});
    std::vector<std::string> names;
    for (const auto& presence : service->RoomUsers())
        names.push_back(presence.username);
    EXPECT_EQ(names, (std::vector<std::string>{"bo", "cy"}));
    // Only after the last event are exactly these two left, so the list is logged once in this
    // form.
    EXPECT_EQ(testing_support::LogWatch::Current().Count("Room users: [bo,\n  cy]"), 1);
}

} // namespace
} // namespace game
