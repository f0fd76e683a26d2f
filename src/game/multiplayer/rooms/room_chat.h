#pragma once

#include "game/multiplayer/rooms/room_client.h"

namespace game {

/// The chat of the room the player is in: lines to everybody in it, the sender's own included, that live only on
/// screen and only for the visit. The sender's name is the one the service gives the call, never one in the line.
class RoomChat final : public Object {
public:
    static constexpr int kept = 15;

    RoomChat();

    /// Nothing for an empty line.
    void Send(const std::string& text);
    /// Every line since the panel was last opened has been read.
    void ApplyReadedMessagesCount() { readedMessagesCount = allMessagesCount; }
    int Unread() const { return allMessagesCount - readedMessagesCount; }

    std::deque<std::string> messages; ///< the last `kept` lines
    std::string chatMessages;         ///< every line, each after a line break
    int allMessagesCount = 0;
    int readedMessagesCount = 0;
    int version = 0; ///< grows with every line, so a screen knows when to redraw

private:
    void RpcSendChatMessage(const RoomRpc& call);
    void AddMessage(std::string line);
    void UpdateChat(const std::string& line);

    std::shared_ptr<RoomClient> client = Services::Get<RoomClient>();
};

} // namespace game
