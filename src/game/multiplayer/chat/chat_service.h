#pragma once

#include "game/multiplayer/backend/backend_connection_service.h"
#include "wire/backend/chat.h"

namespace game {

using wire::ChatChannel;
using wire::ChatMessage;

/// Chat channels over the backend socket: joining, leaving, writing and reading their history. The lines that come
/// in are handed to `onChatMessageReceived`, where each open channel listens.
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

    Event<const ChatMessage&> onChatMessageReceived;
    /// After every socket that opens, so that open channels join again.
    Event<> onConnected;

private:
    void OnEvent(const SocketEnvelope& envelope);

    std::shared_ptr<BackendConnectionService> connection;
};

} // namespace game
