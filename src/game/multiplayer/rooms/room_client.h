#pragma once

#include "engine/net/web_socket.h"
#include "game/api/services.h"
#include "wire/rooms/car_packet.h"
#include "wire/rooms/room_message.h"

namespace game {

using wire::CarPacket;
using wire::RoomActor;
using wire::RoomError;
using wire::RoomInfo;
using wire::RoomMessageKind;
using wire::RoomPropertyMap;
using wire::RoomRpc;
using wire::RoomView;

/// What a request to the room service came back with.
struct RoomReply {
    std::optional<RoomMessageKind> kind; ///< none when nothing came
    Json body;
    RoomError error; ///< when `kind` is Error, or nothing came

    bool IsOk() const { return kind && *kind != RoomMessageKind::Error; }
};

/// A car packet as it arrived, for the copy of its view.
struct RoomPacket {
    int viewId = 0;
    const CarPacket& packet;
};

/// The game's connection to the room service of its server: the lobby's list, the room the player is in with its
/// players and their networked objects, calls to the others' copies and the car stream. Everything is heard on the
/// main loop, and the state here always follows what the service last said.
class RoomClient : public IApiService {
public:
    static constexpr double requestTimeout = 6;

    /// With the backend's session; false when there is none yet or the socket did not open.
    Task<bool> Connect();
    Task<> Disconnect();
    bool IsConnected() const { return socket.IsOpen(); }
    /// The one place that the service runs in: the host of the game's server. None while not connected.
    std::optional<std::string> Region() const;
    /// Why the socket last closed: the game's own leaving, the server's closing, or what the network said.
    const std::string& DisconnectCause() const { return disconnectCause; }

    Task<RoomReply> Call(RoomMessageKind kind, Json body = {});
    template <class Record>
    Task<RoomReply> Call(RoomMessageKind kind, const Record& record) {
        return Call(kind, ToJson(record, {.writeNulls = true}));
    }

    /// Enters the lobby, whose lists then come by themselves.
    Task<bool> JoinLobby();
    /// Joined on success; the error otherwise, such as `RoomFull` or `WrongPassword`.
    Task<RoomReply> CreateRoom(wire::RoomCreate room);
    Task<RoomReply> JoinRoom(std::string name, std::string password);
    Task<> LeaveRoom();
    /// Merged into the local player's, and told to the room.
    void SetPlayerProperties(RoomPropertyMap properties);
    /// A networked object of the local player's; none when the service refused it.
    Task<std::optional<RoomView>> Instantiate(std::string prefab, Json::Array data);
    /// To everyone else in the room, or to one player. Nothing waits for the answer.
    void Rpc(int viewId, std::string method, Json::Array args, std::optional<int> target = {});
    void Stream(int viewId, const CarPacket& packet);

    bool InRoom() const { return room.has_value(); }
    bool IsMasterClient() const { return room && room->master == room->you; }
    int LocalActor() const { return room ? room->you : 0; }
    const RoomActor* FindActor(int actor) const;
    /// Of the room; a view of a player who left is gone.
    const std::map<int, RoomView>& Views() const { return views; }

    std::optional<wire::RoomState> room;
    wire::RoomList lobby;
    int pingMs = 0; ///< the last round trip of a ping

    Event<const wire::RoomList&> onRoomList;
    Event<const RoomActor&> onPlayerEntered;
    Event<const wire::RoomActorLeft&> onPlayerLeft;
    Event<const wire::RoomActorProperties&> onPlayerProperties;
    Event<const RoomView&> onInstantiated;
    Event<const RoomRpc&> onRpc;
    Event<const RoomPacket&> onPacket;
    Event<> onKicked;
    Event<> onDisconnected;
    /// After `onDisconnected`, when the game did not ask for it: the server went away, or closed the socket.
    Event<> onConnectionLost;

    /// Packets dropped because they could not be read; a copy never sees them.
    int droppedPackets = 0;

    /// Sends a ping; its answer sets `pingMs`.
    void Ping();

private:
    void Hear(const std::string& text);
    void HearBinary(const std::string& bytes);
    void HearPacket(std::span<const uint8_t> frame);
    Task<RoomReply> Enter(RoomMessageKind kind, Json request);

    engine::WebSocket socket;
    int64_t lastCid = 0;
    bool wired = false;
    bool closing = false; ///< the game is closing the socket itself
    std::string disconnectCause;
    /// What the room said while the answer to entering it was on its way: the cars and players already there come
    /// right after that answer, and are heard once the room is the player's.
    bool entering = false;
    std::vector<std::string> heldBack;
    std::map<int, RoomView> views;
    std::map<int64_t, double> pings; ///< sent at, by cid
};

} // namespace game
