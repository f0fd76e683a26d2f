/*
 * Carries chat over the backend socket: it sends join, leave, write and history requests and
 * passes the server's events on. Requests go through BackendSocket::Call and report failure in
 * their results, while events arrive in OnEvent, which sorts them into chat lines for the
 * listeners and presence changes for roomUsers. InitService has to run before events can arrive
 * here.
 */
#include "game/multiplayer/chat/chat_service.h"

#include "engine/async/waits.h"
#include "engine/base/log.h"

namespace game {

void ChatService::InitService() {
    // The connection keeps one BackendSocket for its whole life, so this one subscription also
    // serves after a reconnection.
    connection->Socket().onEvent.Subscribe(Bind(this, &ChatService::OnEvent));
}

void ChatService::OnSocketConnected(IBackendConnection&) {
    LogInfo("On Chat Service connected");
    // The connection sets its active flag before calling this, so a listener that joins from here
    // does not wait in ConnectToChat.
    onConnected.Raise();
}

void ChatService::OnSocketDisconnected() {}

Task<std::optional<ChatChannel>> ChatService::ConnectToChat(std::string chatId) {
    // Joining on a socket that is still opening would fail, and leave the channel empty.
    co_await WaitUntil([connection = connection] { return connection->IsConnectedAndActive(); });
    const BackendReply reply =
        co_await connection->Socket().Call(SocketMessageKind::ChatJoin, wire::ChatJoin{.target = chatId});
    if (!reply.IsOk()) {
        LogWarning("Cannot join the channel {}: {}", chatId, reply.error.message);
        co_return std::nullopt;
    }
    ChatChannel channel = FromJson<ChatChannel>(reply.body);
    LogInfo("Now connected to channel id: '{}'", channel.id);
    co_return channel;
}

Task<> ChatService::DisconnectFromChat(std::string channelId) {
    // With no active connection the leave is skipped without an error, and the caller carries on
    // closing the channel.
    if (connection->IsConnectedAndActive())
        co_await connection->Socket().Call(SocketMessageKind::ChatLeave, wire::ChatLeave{.channelId = channelId});
}

// Needs both an active connection and a session, since the session's username becomes the key of
// the content.
Task<bool> ChatService::SendMessageToChat(std::string channelId, std::string text) {
    const std::optional<BackendSession>& session = connection->Session();
    if (!connection->IsConnectedAndActive() || !session)
        co_return false;
    Json content;
    // Gives {"Ann":"hi"}, the shape that ChatChannelController::OnMessageReceived unpacks. It
    // travels as a string inside the envelope, which is why the receiver parses it separately.
    content[session->username] = text;
    const BackendReply reply = co_await connection->Socket().Call(
        SocketMessageKind::ChatWrite, wire::ChatWrite{.channelId = channelId, .content = content.Dump()});
    if (!reply.IsOk())
        LogWarning("The line did not reach {}: {}", channelId, reply.error.message);
    co_return reply.IsOk();
}

// None and an empty list mean different things to TryConnect: none leaves the lines it holds, an
// empty list clears them.
Task<std::optional<std::vector<ChatMessage>>> ChatService::GetChannelMessages(std::string channelId, int limit) {
    const BackendReply reply = co_await connection->Socket().Call(
        SocketMessageKind::ChatHistory, wire::ChatHistoryQuery{.channelId = channelId, .limit = limit});
    if (!reply.IsOk())
        co_return std::nullopt;
    std::vector<ChatMessage> messages = FromJson<wire::ChatMessageList>(reply.body).messages;
    // The controller appends in the order given, so codes that arrive as 9, 8, 7 are handed on as
    // 7, 8, 9.
    std::ranges::reverse(messages);
    co_return messages;
}

void ChatService::OnEvent(const SocketEnvelope& envelope) {
    // A body that does not fit its kind is logged and dropped here, so the error does not reach
    // whoever raised the event. Other kinds of envelope are ignored.
    try {
        if (envelope.kind == SocketMessageKind::ChatMessage)
            OnReceivedChannelMessage(FromJson<ChatMessage>(envelope.body));
        else if (envelope.kind == SocketMessageKind::ChannelPresence)
            OnReceivedChannelPresence(FromJson<wire::ChannelPresenceEvent>(envelope.body));
    } catch (const JsonError& error) {
        LogError("A chat event did not read: {}", error.what());
    }
}

void ChatService::OnReceivedChannelMessage(const ChatMessage& message) {
    onChatMessageReceived.Raise(message);
    LogInfo("{}", fmt::format("Received: {}\n\rMessage has channel id: {}\n\rMessage content: {}", message.messageId,
                              message.channelId, message.content));
}

void ChatService::OnReceivedChannelPresence(const wire::ChannelPresenceEvent& presence) {
    // Leaves are applied before joins, so a user who is in both lists of one event ends up
    // present, with the newer record.
    for (const wire::UserPresence& leaving : presence.leaves)
        std::erase_if(roomUsers, [&](const wire::UserPresence& user) { return user.userId == leaving.userId; });
    for (const wire::UserPresence& joining : presence.joins)
        if (std::ranges::find(roomUsers, joining.userId, &wire::UserPresence::userId) == roomUsers.end())
            roomUsers.push_back(joining);
    std::vector<std::string> names;
    for (const wire::UserPresence& user : roomUsers)
        names.push_back(user.username);
    LogInfo("{}", fmt::format("Room users: [{}]", fmt::join(names, ",\n  ")));
}

} // namespace game
