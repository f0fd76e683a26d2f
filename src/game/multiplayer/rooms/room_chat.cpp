#include "game/multiplayer/rooms/room_chat.h"

namespace game {

RoomChat::RoomChat() {
    client->onRpc.Subscribe(Bind(this, &RoomChat::RpcSendChatMessage));
}

void RoomChat::Send(const std::string& text) {
    if (text.empty())
        return;
    client->Rpc(wire::roomChatViewId, wire::chatRpc, {text});
}

void RoomChat::RpcSendChatMessage(const RoomRpc& call) {
    if (call.viewId != wire::roomChatViewId || call.method != wire::chatRpc || call.args.size() != 1 ||
        !call.args[0].IsText())
        return;
    const RoomActor* sender = client->FindActor(call.sender);
    const std::string line = fmt::format("{} : {}", sender ? sender->nickname : "?", call.args[0].AsText());
    AddMessage(line);
    UpdateChat(line);
}

void RoomChat::AddMessage(std::string line) {
    messages.push_back(std::move(line));
    if (std::ssize(messages) > kept)
        messages.pop_front();
}

void RoomChat::UpdateChat(const std::string& line) {
    chatMessages += "\n" + line;
    allMessagesCount = static_cast<int>(std::ranges::count(chatMessages, '\n'));
    ++version;
}

} // namespace game
