/*
 * Keeps the lines of one chat channel and joins, writes and leaves through ChatService. TryConnect
 * joins, replaces the lines with the history and then listens for live ones; both kinds pass
 * through OnMessageReceived, which filters and unpacks them. Changes set the dirty flag for the
 * screens to pick up.
 */
#include "game/multiplayer/chat/chat_channel_controller.h"

#include "engine/base/log.h"

namespace game {

ChatChannelController::ChatChannelController(std::string chatId, const ChatConfig& config,
                                             std::shared_ptr<ChatService> service, NewMessageCallback onNewMessage)
    : chatID(std::move(chatId)),
      type(ChatConfig::ProviderTypeByChatID(chatID)),
      messageLimit(config.MessageHistoryLimit()),
      service(std::move(service)),
      onNewMessage(std::move(onNewMessage)) {}

Task<bool> ChatChannelController::TryConnect() {
    const auto listener = Bind(this, &ChatChannelController::OnMessageReceived);
    // Dropping the listener first keeps a second join from leaving two, which would add each line
    // twice.
    service->OnChatMessageReceivedAction().Unsubscribe(listener);
    channel = co_await service->ConnectToChat(chatID);
    isConnected = channel && channel->roomName == chatID;
    if (isConnected) {
        // The history replaces the lines, so that nothing shows twice after joining again.
        if (const auto history = co_await service->GetChannelMessages(channel->id, messageLimit))
            OnChatHistoryLoaded(*history);
        service->OnChatMessageReceivedAction().Subscribe(listener);
    }
    SetDirty();
    co_return isConnected;
}

// Without a channel it gives up at once. After a failed write it joins again and tries once more,
// with the id of the new join; as joining waits for an open socket, the call can stay suspended
// until the backend returns.
Task<bool> ChatChannelController::SendMessage(std::string text) {
    if (!channel)
        co_return false;
    if (co_await service->SendMessageToChat(channel->id, text))
        co_return true;
    if (!co_await TryConnect())
        co_return false;
    co_return co_await service->SendMessageToChat(channel->id, text);
}

Task<> ChatChannelController::CloseConnection() {
    // Unsubscribed before the wait, so that lines arriving during the leave are not added.
    service->OnChatMessageReceivedAction().Unsubscribe(Bind(this, &ChatChannelController::OnMessageReceived));
    if (channel)
        co_await service->DisconnectFromChat(channel->id);
    isConnected = false;
    SetDirty();
}

void ChatChannelController::OnMessageReceived(const ChatMessage& message) {
    // Open channels all listen to the same event, so each drops the lines of the others.
    if (!channel || message.channelId != channel->id)
        return;
    Json content;
    try {
        content = Json::Parse(message.content);
    } catch (const JsonError&) {
        return;
    }
    // The content is an object that maps a name to the text: {"Ann":"hi"} gives "hi". The name in
    // it is ignored, and an empty object or a value that is not text drops the line.
    if (!content.IsObject() || content.AsObject().empty() || !content.AsObject().front().second.IsText())
        return;
    // A lower code after a higher one does not move the mark back: 7 after 9 leaves 9.
    lastMsgId = std::max(lastMsgId, message.code);
    const ChatShortMsg line{.SendFrom = message.username,
                            .senderId = message.senderId,
                            .Message = content.AsObject().front().second.AsText(),
                            .time = message.createTime.ToLocal()};
    rawMessages.push_back(line);
    if (onNewMessage)
        onNewMessage(chatID, line);
    SetDirty();
}

void ChatChannelController::OnChatHistoryLoaded(const std::vector<ChatMessage>& messages) {
    rawMessages.clear();
    // Old lines must not be announced as new, so the callback is taken out while they pass through
    // OnMessageReceived and put back afterwards.
    const NewMessageCallback quiet = std::exchange(onNewMessage, nullptr);
    for (const ChatMessage& message : messages)
        OnMessageReceived(message);
    onNewMessage = quiet;
}

void ChatChannelController::ClearMessages() {
    rawMessages.clear();
    SetDirty();
}

} // namespace game
