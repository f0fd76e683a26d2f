#include "game/multiplayer/chat/chat_config.h"
#include "game/multiplayer/chat/chat_service.h"
#include "support/scene_test.h"

namespace game {
namespace {

TEST(ChatChannels, AnIdTellsItsKindAndAnIdOutsideTheSchemeIsPublic) {
    const std::pair<std::string_view, ChatType> cases[] = {
        {"club#Night Owls", ChatType::CHAT_TYPE_CLUB}, {"3:7", ChatType::CHAT_TYPE_PRIVATE},
        {"main", ChatType::CHAT_TYPE_PUBLIC},          {"group#4", ChatType::CHAT_TYPE_GROUP},
        {"game#9", ChatType::CHAT_TYPE_GAME},          {"lobby", ChatType::CHAT_TYPE_PUBLIC},
    };
    for (const auto& [id, type] : cases)
        EXPECT_EQ(ChatConfig::ProviderTypeByChatID(id), type) << id;
}

using ChatPresence = testing_support::SceneTest;

TEST_F(ChatPresence, PlayersJoiningAndLeavingAreKeptOnceEach) {
    const auto service = std::make_shared<ChatService>(nullptr);
    const auto user = [](const char* id) { return wire::UserPresence{.userId = UID(id), .username = id}; };
    service->OnReceivedChannelPresence({.channelId = "main", .joins = {user("ana"), user("bo")}});
    service->OnReceivedChannelPresence({.channelId = "club#x", .joins = {user("bo"), user("cy")}});
    service->OnReceivedChannelPresence({.channelId = "main", .leaves = {user("ana"), user("nobody")}});
    std::vector<std::string> names;
    for (const auto& presence : service->RoomUsers())
        names.push_back(presence.username);
    EXPECT_EQ(names, (std::vector<std::string>{"bo", "cy"}));
    EXPECT_EQ(testing_support::LogWatch::Current().Count("Room users: [bo,\n  cy]"), 1);
}

} // namespace
} // namespace game
