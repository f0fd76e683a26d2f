#include "game/multiplayer/rooms/room_chat.h"

#include "engine/base/text/text.h"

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
    // The name is coloured by the game alone: whatever markup a player put in a name or a line is taken out.
    const std::string line =
        fmt::format("<color=#8BC541FF>{} : </color>{}", WithoutMarkup(sender ? sender->nickname : "?"),
                    WithoutMarkup(call.args[0].AsText()));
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
