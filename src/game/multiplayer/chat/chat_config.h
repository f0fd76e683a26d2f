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
    static constexpr std::string_view MainChatID = wire::mainChatId;
    static constexpr std::string_view ChatClubPrefix = wire::chatClubPrefix;
    static constexpr std::string_view ChatGroupPrefix = wire::chatGroupPrefix;
    static constexpr std::string_view ChatGamePrefix = wire::chatGamePrefix;
    static constexpr char ChatPrivateConversationSeparator = wire::chatPrivateSeparator;

    int messageHistoryLimit = 10;
    std::vector<ChatButtonData> defaultChannels;

    void Describe(Fields& fields);

    /// The channels a player may open, the main one among them.
    const std::vector<ChatButtonData>& DefaultChannels() const { return defaultChannels; }
    /// How many lines of history a channel shows when it is joined.
    int MessageHistoryLimit() const { return messageHistoryLimit; }
    /// The kind of channel an id names, by the parts that it contains: "main" and an id outside the scheme read as
    /// private, and a game's channel as a group's.
    static ChatType ProviderTypeByChatID(std::string_view chatId);

    /// The line under the hub's chat panel. Shown until the player turns it off.
    static bool IsPreviewChatVisible();
    static void ShowOrHidePreviewChat(bool show);
};

/// Reads the chat's configuration from the game's content.
struct ChatConfigProvider {
    /// Throws when the game ships no configuration.
    static ChatConfig Provide();
};

} // namespace game
