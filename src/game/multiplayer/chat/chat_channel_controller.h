#pragma once

#include "game/multiplayer/chat/chat_config.h"
#include "game/multiplayer/chat/chat_service.h"

namespace game {

/// One line of a channel, as the panel shows it.
struct ChatShortMsg {
    std::string SendFrom; ///< the sender's nickname, from the backend, never from the line itself
    UID senderId;
    std::string Message;
    DateTime time; ///< local
};

/// One open channel: it joins, keeps the channel's lines and writes to it.
class ChatChannelController : public Object {
public:
    using NewMessageCallback = Callback<const std::string&, const ChatShortMsg&>;

    ChatChannelController(std::string chatId, const ChatConfig& config, std::shared_ptr<ChatService> service,
                          NewMessageCallback onNewMessage);

    /// Joins and loads the history. True when the channel joined is the one of this id.
    Task<bool> TryConnect();
    /// A line that fails on a closed socket is sent again after joining again.
    Task<bool> SendMessage(std::string text);
    Task<> CloseConnection();

    void OnMessageReceived(const ChatMessage& message);
    /// The lines become those of the history.
    void OnChatHistoryLoaded(const std::vector<ChatMessage>& messages);
    void ClearMessages();

    const std::string& ChatID() const { return chatID; }
    const std::vector<ChatShortMsg>& RawMessages() const { return rawMessages; }
    int64_t LastMsgId() const { return lastMsgId; }
    bool IsConnected() const { return isConnected; }
    bool IsPrivate() const { return type == ChatType::CHAT_TYPE_PRIVATE; }
    ChatType Type() const { return type; }
    int MessageLimit() const { return messageLimit; }
    size_t MessagesCount() const { return rawMessages.size(); }

    /// The lines or the joined state changed since the screens cleared it.
    bool IsDirty() const { return isDirty; }
    void SetDirty() { isDirty = true; }
    void ClearDirtyFlag() { isDirty = false; }
    /// Lines that came while the channel was not the one shown.
    int unread = 0;

    /// The smaller id, ':', the larger.
    static std::string GetPrivateChatIDBetween(const UID& a, const UID& b) { return wire::PrivateChannelId(a, b); }

private:
    std::string chatID;
    ChatType type;
    int messageLimit;
    std::shared_ptr<ChatService> service;
    NewMessageCallback onNewMessage;
    std::optional<ChatChannel> channel;
    std::vector<ChatShortMsg> rawMessages;
    int64_t lastMsgId = 0;
    bool isConnected = false;
    bool isDirty = false;
};

} // namespace game
