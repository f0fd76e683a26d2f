#pragma once

#include "engine/base/json/record.h"
#include "game/prelude.h"
#include "wire/backend/chat.h"

namespace game {

using wire::ChatType;

/// One channel that a player may open from the chat panel.
struct ChatButtonData {
    std::string ChatID;
    ChatType Type = ChatType::CHAT_TYPE_PUBLIC;
    std::string title;

    void Describe(Fields& fields);
};

/// The channels that the chat offers and how much of their history it shows, from content/chat.json.
struct ChatConfig {
    static constexpr char ShowPreviewChatKey[] = "ShowPreviewChat";

    int messageHistoryLimit = 10;
    std::vector<ChatButtonData> defaultChannels;

    static ChatConfig Provide();
    void Describe(Fields& fields);

    /// The line under the hub's chat panel. Shown until the player turns it off.
    static bool IsPreviewChatVisible();
    static void ShowOrHidePreviewChat(bool show);
    /// The title of a channel: its configured one, or the id itself.
    std::string TitleOf(std::string_view chatId) const;
};

} // namespace game
