#include "game/multiplayer/chat/chat_config.h"

#include "engine/base/json/content.h"
#include "engine/base/system/stored_settings.h"

namespace game {

void ChatButtonData::Describe(Fields& fields) {
    fields("ChatID", ChatID);
    fields("Type", Type);
    fields("title", title);
}

ChatConfig ChatConfig::Provide() {
    return ReadContent<ChatConfig>("chat.json");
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

std::string ChatConfig::TitleOf(std::string_view chatId) const {
    const auto found = std::ranges::find(defaultChannels, chatId, &ChatButtonData::ChatID);
    return found == defaultChannels.end() ? std::string(chatId) : found->title;
}

} // namespace game
