/*
 * Talks to the room service over one WebSocket and mirrors the room the player is in. Text
 * messages are envelopes: Call sends one with a cid and awaits its answer, while unasked events
 * arrive through Hear, which updates `room`, `views` and `lobby` before raising the matching
 * event. Car packets travel as binary and go through HearBinary to onPacket. Connect must succeed
 * before anything can be sent, and outgoing calls and streams are dropped while `room` is empty.
 * Enter holds early events back until the room's state is known.
 */
#include "game/multiplayer/rooms/room_client.h"

#include "engine/base/log.h"
#include "game/multiplayer/backend/backend_connection_service.h"
#include "game/multiplayer/backend/backend_socket.h"

#include <chrono>

namespace game {
namespace {

/// The room service shares the API's port: "http://host:port" becomes "ws://host:port/rooms/socket".
std::string RoomsUrlOf(const std::string& apiUrl) {
    const std::string scheme = apiUrl.starts_with("https:") ? "wss" : "ws";
    // Cutting at the first colon, the one after the scheme, keeps host and port as they are.
    return scheme + apiUrl.substr(apiUrl.find(':')) + "/rooms/socket";
}

double WallSeconds() {
    // A steady clock's reading means something only as a difference between two calls, which is
    // how Ping and Hear use it; setting the system time does not disturb it.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class Record>
std::optional<Record> ReadEvent(const Json& body, std::string_view what) {
    // A body that does not parse becomes an empty result and a log line, so one bad message costs
    // only itself.
    try {
        return FromJson<Record>(body);
    } catch (const JsonError& error) {
        LogWarning("The room service sent {} that cannot be read: {}", what, error.what());
        return std::nullopt;
    }
}

} // namespace

Task<bool> RoomClient::Connect() {
    if (socket.IsOpen())
        co_return true;
    // The handlers are permanent and `socket` is reused, so they are attached on the first pass
    // alone; a second set would handle each message twice after a reconnect.
    if (!std::exchange(wired, true)) {
        socket.onMessage.SubscribePermanently([this](const std::string& text) { Hear(text); });
        socket.onBinary.SubscribePermanently([this](const std::string& bytes) { HearBinary(bytes); });
        socket.onClosed.SubscribePermanently([this] {
            // Reading the flag also clears it, so a later loss is not taken for a wanted close.
            const bool asked = std::exchange(closing, false);
            const std::string why = socket.LastError();
            disconnectCause = asked ? "the game left" : why.empty() ? "the server closed it" : why;
            // The state goes before the events are raised, so listeners already find no room.
            room.reset();
            views.clear();
            onDisconnected.Raise();
            if (!asked) {
                LogWarning("The connection to the room service was lost: {}", disconnectCause);
                onConnectionLost.Raise();
            }
        });
    }
    const std::optional<BackendSession>& session = Services::Get<BackendConnectionService>()->Session();
    if (!session) {
        LogWarning("The room service waits for the backend's session");
        co_return false;
    }
    WebSocket::Options options;
    options.headers.push_back({"Authorization", "Bearer " + session->token});
    options.connectTimeout = requestTimeout;
    // With this the socket can tell which waiting Request a text answers, by the cid that Call
    // gave it.
    options.replyTo = &EnvelopeCid;
    const bool opened = co_await socket.Connect(RoomsUrlOf(client->BaseUrl()), std::move(options));
    if (!opened)
        LogWarning("The room service did not open: {}", socket.LastError());
    co_return opened;
}

std::optional<std::string> RoomClient::Region() const {
    if (!IsConnected())
        return std::nullopt;
    const std::string& url = client->BaseUrl();
    const size_t host = url.find("://");
    // Skips the three characters of "://", leaving for example "host:8080". An address without a
    // scheme is returned whole.
    return url.substr(host == std::string::npos ? 0 : host + 3);
}

Task<> RoomClient::Disconnect() {
    room.reset();
    views.clear();
    // Set only when there is a socket to close, or the flag would stay up and hide the next real
    // loss. It must come before Close, because the onClosed handler reads it.
    closing = socket.IsOpen();
    co_await socket.Close();
}

Task<RoomReply> RoomClient::Call(RoomMessageKind kind, Json body) {
    // One counter numbers calls, pings and sends that nobody waits for, so a cid found in `pings`
    // belongs to a ping.
    const int64_t cid = ++lastCid;
    const wire::RoomEnvelope request{.kind = kind, .cid = cid, .body = std::move(body)};
    const std::optional<std::string> answer =
        co_await socket.Request(static_cast<uint64_t>(cid), ToJsonText(request), requestTimeout);
    RoomReply reply;
    if (!answer) {
        reply.error.message = socket.IsOpen() ? "The room service did not answer in time" : "Not connected";
        co_return reply;
    }
    try {
        wire::RoomEnvelope envelope = FromJsonText<wire::RoomEnvelope>(*answer);
        reply.kind = envelope.kind;
        if (envelope.kind == RoomMessageKind::Error)
            reply.error = FromJson<RoomError>(envelope.body);
        reply.body = std::move(envelope.body);
    } catch (const JsonError& error) {
        // An answer that cannot be read becomes an Error reply, even if its own kind had already
        // been taken over, so callers need only test the reply.
        reply.kind = RoomMessageKind::Error;
        reply.error.message = error.what();
    }
    co_return reply;
}

Task<bool> RoomClient::JoinLobby() {
    const RoomReply reply = co_await Call(RoomMessageKind::Lobby);
    if (!reply.IsOk())
        co_return false;
    // A list that cannot be read leaves the former lobby in place, and joining still counts as
    // done.
    if (const auto list = ReadEvent<wire::RoomList>(reply.body, "a room list")) {
        lobby = *list;
        onRoomList.Raise(lobby);
    }
    co_return true;
}

Task<RoomReply> RoomClient::CreateRoom(wire::RoomCreate create) {
    return Enter(RoomMessageKind::Create, ToJson(create, {.writeNulls = true}));
}

Task<RoomReply> RoomClient::JoinRoom(std::string name, std::string password) {
    return Enter(RoomMessageKind::Join,
                 ToJson(wire::RoomJoin{std::move(name), std::move(password)}, {.writeNulls = true}));
}

Task<RoomReply> RoomClient::Enter(RoomMessageKind kind, Json request) {
    // While the request is out, Hear puts events aside. Otherwise a player entering before the
    // answer is handled would be dropped, because `room` is not set yet.
    entering = true;
    RoomReply reply = co_await Call(kind, std::move(request));
    entering = false;
    views.clear();
    if (reply.IsOk())
        room = FromJson<wire::RoomState>(reply.body);
    // The flag is already down, or Hear would hold the events back again. Swapping the list out
    // first keeps the loop on its own copy; after a join the events apply to the fresh state in
    // the order they came.
    for (const std::string& text : std::exchange(heldBack, {}))
        Hear(text);
    co_return reply;
}

Task<> RoomClient::LeaveRoom() {
    if (!room)
        co_return;
    // Cleared before the wait, so late events of the old room find none and are ignored. Call
    // still gets through, as it does not look at `room`.
    room.reset();
    views.clear();
    co_await Call(RoomMessageKind::Leave);
}

void RoomClient::SetPlayerProperties(RoomPropertyMap properties) {
    if (!room || !socket.IsOpen())
        return;
    socket.Send(ToJsonText(wire::RoomEnvelope{RoomMessageKind::PlayerProperties, ++lastCid,
                                              ToJson(wire::RoomProperties{std::move(properties)})}));
}

Task<std::optional<RoomView>> RoomClient::Instantiate(std::string prefab, Json::Array data) {
    const RoomReply reply =
        co_await Call(RoomMessageKind::Instantiate, wire::RoomInstantiate{std::move(prefab), std::move(data)});
    if (!reply.IsOk()) {
        LogError("The room did not take the car: {}", reply.error.message);
        co_return std::nullopt;
    }
    std::optional<RoomView> view = ReadEvent<RoomView>(reply.body, "a view");
    // The creator learns of its view from this answer, so it is recorded here; Hear does the same
    // for views that are announced.
    if (view)
        views[view->viewId] = *view;
    co_return view;
}

void RoomClient::Rpc(int viewId, std::string method, Json::Array args, std::optional<int> target) {
    if (!room || !socket.IsOpen())
        return;
    const RoomRpc call{viewId, std::move(method), std::move(args), target, 0};
    // Sent without waiting. A refusal comes back with this cid, and Hear logs it.
    socket.Send(ToJsonText(wire::RoomEnvelope{RoomMessageKind::Rpc, ++lastCid, ToJson(call, {.writeNulls = true})}));
}

void RoomClient::Stream(int viewId, const CarPacket& packet) {
    // A packet that cannot go is not queued, since the next one carries the car's whole state
    // anyway.
    if (room && socket.IsOpen())
        socket.SendBinary(wire::EncodeCarPacket(viewId, packet));
}

void RoomClient::Ping() {
    if (!socket.IsOpen())
        return;
    const int64_t cid = ++lastCid;
    // Noted under the cid before sending, so that Hear finds the start time when the answer comes.
    pings[cid] = WallSeconds();
    socket.Send(ToJsonText(wire::RoomEnvelope{RoomMessageKind::Ping, cid, Json()}));
}

const RoomActor* RoomClient::FindActor(int actor) const {
    if (!room)
        return nullptr;
    // The result points into `room->actors`, so it holds only until a player enters or leaves or
    // the room is reset; use it at once.
    const auto found = std::ranges::find(room->actors, actor, &RoomActor::actor);
    return found == room->actors.end() ? nullptr : &*found;
}

void RoomClient::Hear(const std::string& text) {
    wire::RoomEnvelope envelope;
    try {
        envelope = FromJsonText<wire::RoomEnvelope>(text);
    } catch (const JsonError& error) {
        LogWarning("The room service sent what cannot be read: {}", error.what());
        return;
    }
    using enum RoomMessageKind;
    // A room list concerns the lobby and not the room being entered, so it passes even while Enter
    // waits.
    if (!envelope.cid && entering && envelope.kind != RoomList) {
        heldBack.push_back(text);
        return;
    }
    if (envelope.cid) {
        // The answers that nobody waits for: a ping's, and refusals of what was sent without waiting.
        if (const auto sent = pings.find(*envelope.cid); sent != pings.end()) {
            // The fraction is cut off: 0.0425 s becomes 42 ms.
            pingMs = static_cast<int>((WallSeconds() - sent->second) * 1000);
            pings.erase(sent);
        } else if (envelope.kind == Error) {
            if (const auto error = ReadEvent<RoomError>(envelope.body, "an error"))
                LogWarning("The room service refused: {}", error->message);
        }
        return;
    }
    switch (envelope.kind) {
    case RoomList:
        if (const auto list = ReadEvent<wire::RoomList>(envelope.body, "a room list")) {
            lobby = *list;
            onRoomList.Raise(lobby);
        }
        return;
    case PlayerEntered:
        // The event needs a room to apply to; one that arrives after the room was left is dropped.
        if (const auto actor = ReadEvent<RoomActor>(envelope.body, "a player"); actor && room) {
            room->actors.push_back(*actor);
            onPlayerEntered.Raise(*actor);
        }
        return;
    case PlayerLeft:
        if (const auto left = ReadEvent<wire::RoomActorLeft>(envelope.body, "a player"); left && room) {
            // Actors, views and master are brought up to date before the event, so a listener that
            // asks the client sees the room without the player.
            std::erase_if(room->actors, [&](const RoomActor& actor) { return actor.actor == left->actor; });
            std::erase_if(views, [&](const auto& entry) { return entry.second.owner == left->actor; });
            room->master = left->master;
            onPlayerLeft.Raise(*left);
        }
        return;
    case PlayerProperties:
        if (const auto changed = ReadEvent<wire::RoomActorProperties>(envelope.body, "properties"); changed && room) {
            const auto actor = std::ranges::find(room->actors, changed->actor, &RoomActor::actor);
            if (actor != room->actors.end())
                actor->properties = changed->properties;
            onPlayerProperties.Raise(*changed);
        }
        return;
    case Instantiated:
        if (const auto view = ReadEvent<RoomView>(envelope.body, "a view"); view && room) {
            // Kept as well as raised, so that NetworkRoomViews, waking later, can still pick it up
            // from Views().
            views[view->viewId] = *view;
            onInstantiated.Raise(*view);
        }
        return;
    case Rpc:
        if (const auto call = ReadEvent<RoomRpc>(envelope.body, "a call"); call && room)
            onRpc.Raise(*call);
        return;
    case Kicked:
        // The socket stays open; only the room's state goes.
        room.reset();
        views.clear();
        onKicked.Raise();
        return;
    default: return;
    }
}

void RoomClient::HearBinary(const std::string& bytes) {
    const std::span<const uint8_t> whole(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    // One message can carry several packets. A bundle that cannot be split counts as one dropped
    // packet, whatever it held.
    const auto packets = wire::SplitBundle(whole);
    if (!packets) {
        ++droppedPackets;
        return;
    }
    for (const std::span<const uint8_t> packet : *packets)
        HearPacket(packet);
}

void RoomClient::HearPacket(std::span<const uint8_t> frame) {
    const std::optional<int> viewId = wire::CarPacketView(frame);
    const std::optional<CarPacket> packet = wire::DecodeCarPacket(frame);
    // A frame needs both a readable view id and a readable body. Misfits are counted even outside
    // a room, where good packets are simply ignored.
    if (!viewId || !packet) {
        ++droppedPackets;
        return;
    }
    if (room)
        onPacket.Raise(RoomPacket{*viewId, *packet});
}

} // namespace game
