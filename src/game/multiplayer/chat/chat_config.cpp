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
    return wire::ChatTypeOf(chatId).value_or(ChatType::CHAT_TYPE_PUBLIC);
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
