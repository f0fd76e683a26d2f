#pragma once

#include "game/multiplayer/backend/backend_connection_service.h"
#include "wire/backend/chat.h"

namespace game {

using wire::ChatChannel;
using wire::ChatMessage;

/// Chat channels over the backend socket: joining, leaving, writing and reading their history. The lines that come
/// in are handed to `OnChatMessageReceivedAction`, where each open channel listens.
class ChatService : public IService, public IBackendServiceClient {
public:
    explicit ChatService(std::shared_ptr<BackendConnectionService> connection) : connection(std::move(connection)) {}

    void InitService() override;
    void OnSocketConnected(IBackendConnection& connection) override;
    void OnSocketDisconnected() override;

    bool IsConnected() const { return connection->IsConnectedAndActive(); }

    /// Waits for an open socket, however long that takes, then joins. None when the backend refuses.
    Task<std::optional<ChatChannel>> ConnectToChat(std::string chatId);
    /// Nothing is sent while the socket is closed.
    Task<> DisconnectFromChat(std::string channelId);
    /// False when the line did not reach the backend.
    Task<bool> SendMessageToChat(std::string channelId, std::string text);
    /// Oldest first; none when the request failed.
    Task<std::optional<std::vector<ChatMessage>>> GetChannelMessages(std::string channelId, int limit);

    /// Hands a line that came in to every open channel, which keeps those of its own.
    void OnReceivedChannelMessage(const ChatMessage& message);
    /// Keeps who is in the joined channels now.
    void OnReceivedChannelPresence(const wire::ChannelPresenceEvent& presence);

    Event<const ChatMessage&>& OnChatMessageReceivedAction() { return onChatMessageReceived; }
    /// Who is in the joined channels, as far as the socket has told.
    const std::vector<wire::UserPresence>& RoomUsers() const { return roomUsers; }
    /// After every socket that opens, so that open channels join again.
    Event<> onConnected;

private:
    void OnEvent(const SocketEnvelope& envelope);

    std::shared_ptr<BackendConnectionService> connection;
    Event<const ChatMessage&> onChatMessageReceived;
    std::vector<wire::UserPresence> roomUsers;
};

} // namespace game
