#include "game/multiplayer/chat/chat_config.h"

#include "engine/base/json/content.h"
#include "engine/base/system/stored_settings.h"

namespace game {

void ChatButtonData::Describe(Fields& fields) {
    fields("ChatID", ChatID);
    fields("Type", Type);
    fields("title", title);
}

ChatConfig ChatConfigProvider::Provide() {
    constexpr char file[] = "chat.json";
    if (!std::filesystem::exists(ContentFolder() / file))
        throw Error("ChatConfig file in Resources/Config/ChatConfig was not found, please create one at this path.");
    return ReadContent<ChatConfig>(file);
}

ChatType ChatConfig::ProviderTypeByChatID(std::string_view chatId) {
    // Only the game's own view: which channel a player may join is the server's to say. The checks go in this order,
    // so "main" and any id outside the scheme count as private, and a game's channel as a group's.
    if (chatId.find(ChatClubPrefix) != chatId.npos)
        return ChatType::CHAT_TYPE_CLUB;
    if (chatId.find(ChatPrivateConversationSeparator) != chatId.npos)
        return ChatType::CHAT_TYPE_PRIVATE;
    if (chatId.find(ChatGroupPrefix) != chatId.npos || chatId.find(ChatGamePrefix) != chatId.npos)
        return ChatType::CHAT_TYPE_GROUP;
    return ChatType::CHAT_TYPE_PRIVATE;
}

void ChatConfig::Describe(Fields& fields) {
    fields("messageHistoryLimit", messageHistoryLimit);
    fields("defaultChannels", defaultChannels);
}

bool ChatConfig::IsPreviewChatVisible() {
    return StoredSettings::Get().GetInt(ShowPreviewChatKey, 1) == 1;
}

void ChatConfig::ShowOrHidePreviewChat(bool show) {
    StoredSettings& stored = StoredSettings::Get();
    stored.SetInt(ShowPreviewChatKey, show ? 1 : 0);
    stored.Save();
}

} // namespace game
