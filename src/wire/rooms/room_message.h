#pragma once

#include "wire/ids.h"

#include <map>
#include <optional>

namespace wire {

/// Every text frame on the room socket is one `RoomEnvelope`; the car stream travels in binary frames
/// (car_packet.h).
///
/// The socket is "GET /rooms/socket" upgraded to a WebSocket on the server's own port, with the backend session's
/// token as the bearer or as "?token=...". A player has one room socket: a second one closes the first. A request
/// carries a `cid` of the game's choosing and is answered with one envelope of the same `cid`, of the kind named
/// below or `Error`. Events have no `cid`.
enum class RoomMessageKind {
    Error, ///< server: a request that failed; body `RoomError`
    Ack,   ///< server: the answer to a request with nothing to return
    Ping,  ///< game: answered by Pong, which times the round trip
    Pong,

    Lobby,    ///< game: enter the lobby and hear its list; answered by RoomList, and RoomList events follow
    RoomList, ///< server: `RoomList`

    Create, ///< game: `RoomCreate`; answered by Joined, the caller then being the master
    Join,   ///< game: `RoomJoin`; answered by Joined
    Joined, ///< server: `RoomState`, the room as the caller finds it on entering
    Leave,  ///< game: answered by Ack; the caller is back in no room and no lobby

    PlayerEntered,    ///< server event: `RoomActor`
    PlayerLeft,       ///< server event: `RoomActorLeft`, with the master from then on
    PlayerProperties, ///< game: `RoomProperties` of the caller, answered by Ack; server event: `RoomActorProperties`

    Instantiate,  ///< game: `RoomInstantiate`; answered by Instantiated, and every other member hears it too
    Instantiated, ///< server: `RoomView`; a member who joins later hears every view of the room after Joined
    Rpc,          ///< game: `RoomRpc`; answered by Ack. server event: `RoomRpc` with its sender
    Kicked,       ///< server event: `RoomKicked`, to a player whom the master has sent out of the room
};

/// Why a request failed. The numbers are those the lobby tells apart.
struct RoomError {
    enum class Code {
        BadInput = 1,   ///< a frame or a value that could not be read or was out of bounds
        NotAllowed = 2, ///< not the caller's to do: another's car, a kick by one who is not the master
        NotFound = 3,   ///< no such room or view
        RoomExists = 4, ///< a room of that name is open
        WrongPassword = 5,
        NotInRoom = 6,
        TooFast = 7,
        SessionEnded = 8, ///< another socket took over; this one closes
        ServerFault = 9,
        RoomFull = 32765,
    };

    Code code = Code::ServerFault;
    std::string message;

    void Describe(Fields& fields);
};

struct RoomEnvelope {
    RoomMessageKind kind = RoomMessageKind::Error;
    std::optional<int64_t> cid;
    Json body;

    void Describe(Fields& fields);
};

/// Custom properties of a room or a player: short texts and numbers.
using RoomPropertyMap = std::map<std::string, Json>;

/// A room as the lobby lists it. The password never leaves the server: only whether there is one.
struct RoomInfo {
    std::string name;
    int players = 0;
    int maxPlayers = 0;
    bool hasPassword = false;
    RoomPropertyMap properties; ///< those the creator listed as visible in the lobby

    void Describe(Fields& fields);
};

struct RoomList {
    std::vector<RoomInfo> rooms; ///< in the order they were made
    int playersOnline = 0;       ///< on the whole service, in rooms and outside them

    void Describe(Fields& fields);
};

struct RoomCreate {
    std::string name;
    int maxPlayers = 0;
    std::string password; ///< empty for an open room; kept on the server as a salted hash
    RoomPropertyMap properties;
    std::vector<std::string> lobbyProperties; ///< the keys of `properties` that the lobby shows

    void Describe(Fields& fields);
};

struct RoomJoin {
    std::string name;
    std::string password;

    void Describe(Fields& fields);
};

/// A player in a room. The nickname and id are the server's, whatever the game says.
struct RoomActor {
    int actor = 0;
    UID userId;
    std::string nickname;
    RoomPropertyMap properties;

    void Describe(Fields& fields);
};

struct RoomActorLeft {
    int actor = 0;
    int master = 0;

    void Describe(Fields& fields);
};

struct RoomActorProperties {
    int actor = 0;
    RoomPropertyMap properties; ///< the whole set as it now stands

    void Describe(Fields& fields);
};

struct RoomProperties {
    RoomPropertyMap properties; ///< merged into the caller's own

    void Describe(Fields& fields);
};

struct RoomState {
    std::string name;
    int maxPlayers = 0;
    RoomPropertyMap properties;
    int master = 0;
    int you = 0;
    int playersOnline = 0;
    std::vector<RoomActor> actors; ///< the caller among them

    void Describe(Fields& fields);
};

struct RoomInstantiate {
    std::string prefab;
    Json::Array data;

    void Describe(Fields& fields);
};

/// A networked object: a car holder, made by one player and gone when that player leaves.
struct RoomView {
    int viewId = 0;
    int owner = 0; ///< the actor
    std::string prefab;
    Json::Array data;

    void Describe(Fields& fields);
};

/// A call to the copies of a view on the other players' games, or on one of them.
struct RoomRpc {
    int viewId = 0;
    std::string method;
    Json::Array args;
    std::optional<int> target; ///< an actor; everyone else in the room when absent
    int sender = 0;            ///< set by the server

    void Describe(Fields& fields);
};

struct RoomKicked {
    int by = 0;

    void Describe(Fields& fields);
};

/// What the room service holds to, and the game may rely on.
struct RoomLimits {
    static constexpr int mostPlayers = 20;
    static constexpr size_t longestName = 32;     ///< bytes of a room's name
    static constexpr size_t longestPassword = 64; ///< bytes
    static constexpr int mostProperties = 8;      ///< of a room, and of a player
    static constexpr size_t longestPropertyText = 64;
    static constexpr size_t longestChatLine = 200; ///< bytes of a line of the in-room chat
    static constexpr int requestsPerSecond = 20;   ///< text frames, with bursts of `requestBurst`
    static constexpr int requestBurst = 40;
    static constexpr int packetsPerSecond = 40; ///< stream packets of one player, with bursts of `packetBurst`
    static constexpr int packetBurst = 60;
};

/// The one template of a networked car, and the view ids of the objects every member of a room shares.
inline constexpr char networkCarPrefab[] = "NetworkPlayerCarHolder";
inline constexpr int networkManagerViewId = 999;
inline constexpr int roomChatViewId = 998;
/// Views made by players are numbered from here.
inline constexpr int firstPlayerViewId = 1000;

/// The values of a network car's instantiation, in order.
enum class NetworkCarData { Vin, Nickname, Club, PlayerId, Avatar, X, Y, Z, Count };

/// The calls that a car's copies take, each with a boolean or, for the horn, nothing.
inline constexpr const char* carRpcs[] = {"RpcFrontLights", "RpcFlashingLights", "RpcEmergencyLights",
                                          "RpcNeonLights",  "RpcHornSound",      "RpcActiveESP"};
inline constexpr char hornRpc[] = "RpcHornSound";
inline constexpr char chatRpc[] = "RpcSendChatMessage";
inline constexpr char kickRpc[] = "RpcKickPlayer";

} // namespace wire
