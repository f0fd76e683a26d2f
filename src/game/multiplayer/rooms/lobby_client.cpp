/*
 * Keeps the lobby screen connected to the room service and passes on what happens there. Init
 * stores the callbacks, subscribes to the client's events and starts Connect, which retries until
 * it gets through and then joins the lobby. A disconnect starts Connect again. Room lists are
 * filtered into roomList, while create and join requests report their results through the
 * callbacks.
 */
#include "game/multiplayer/rooms/lobby_client.h"

#include "engine/async/waits.h"
#include "engine/base/log.h"

namespace game {

void QuarlenLobbyClient::Init(Action onConnectToServer, Action onJoinedLobby,
                              Callback<const std::string&> onCreateRoomFailed, Action onRoomFull, Action onChange,
                              Action onCreateRoom) {
    LogInfo("Lobby client try to connect");
    OnConnectToServer = std::move(onConnectToServer);
    OnJoinedLobbyCallback = std::move(onJoinedLobby);
    OnCreateRoomFailedCallback = std::move(onCreateRoomFailed);
    OnRoomFullCallback = std::move(onRoomFull);
    OnChangeCallback = std::move(onChange);
    OnCreateRoom = std::move(onCreateRoom);
    // Subscribed before connecting, so that no room list or disconnect is missed.
    client->onRoomList.Subscribe(Bind(this, &QuarlenLobbyClient::OnRoomList));
    client->onDisconnected.Subscribe(Bind(this, &QuarlenLobbyClient::OnDisconnected));
    Connect();
}

void QuarlenLobbyClient::OnDestroy() {
    client->onRoomList.UnsubscribeAll(*this);
    client->onDisconnected.UnsubscribeAll(*this);
}

Task<> QuarlenLobbyClient::Connect() {
    // The exchange returns the old value, so a call made while another is still connecting or
    // joining the lobby ends here.
    if (std::exchange(connecting, true))
        co_return;
    while (!co_await client->Connect()) {
        co_await Delay(retrySeconds);
        // The component may have been destroyed during the delay, so this comes before any further
        // use of its members.
        if (IsDestroyed())
            co_return; // the lobby has closed
    }
    // Saved now because the client has no region to give once the connection is lost.
    lastRegion = client->Region().value_or("");
    if (OnConnectToServer)
        OnConnectToServer();
    if (OnChangeCallback)
        OnChangeCallback();
    inLobby = co_await client->JoinLobby();
    connecting = false;
    if (inLobby && OnJoinedLobbyCallback)
        OnJoinedLobbyCallback();
}

void QuarlenLobbyClient::OnRoomList(const wire::RoomList& list) {
    // Each list replaces the last one whole. A room whose environment is the integer 1 stays; one
    // with 2, with the text "1" or with no environment is dropped.
    roomList.clear();
    for (const RoomInfo& room : list.rooms) {
        const auto environment = room.properties.find("environment");
        if (environment != room.properties.end() && environment->second.IsInteger() &&
            environment->second.AsInteger() == EnvironmentID)
            roomList.push_back(room);
    }
    if (OnChangeCallback)
        OnChangeCallback();
}

void QuarlenLobbyClient::OnDisconnected() {
    LogInfo("Disconnected from the region: {} with cause: {}", lastRegion, client->DisconnectCause());
    // Cleared before the event, so listeners that ask IsConnected already get false.
    inLobby = false;
    OnDisconnectedAction.Raise();
    Connect();
}

Task<> QuarlenLobbyClient::CreateRoom(wire::RoomCreate room) {
    const RoomReply reply = co_await client->CreateRoom(std::move(room));
    if (reply.IsOk()) {
        if (OnChangeCallback)
            OnChangeCallback();
        if (OnCreateRoom)
            OnCreateRoom();
        co_return;
    }
    LogError("The room could not be made: {} {}", static_cast<uint16_t>(reply.error.code), reply.error.message);
    if (OnCreateRoomFailedCallback)
        OnCreateRoomFailedCallback(reply.error.message);
}

Task<bool> QuarlenLobbyClient::JoinRoom(std::string name, std::string password) {
    const RoomReply reply = co_await client->JoinRoom(std::move(name), std::move(password));
    if (reply.IsOk()) {
        if (OnChangeCallback)
            OnChangeCallback();
        // Joining shares this callback with creating: either way the player is now in a room.
        if (OnCreateRoom)
            OnCreateRoom();
        co_return true;
    }
    LogWarning("The room could not be joined: {} {}", static_cast<uint16_t>(reply.error.code), reply.error.message);
    // False is kept for the wrong password alone. A full room or another failure goes to its
    // callback and still answers true, so true doesn't mean that the player got in.
    if (reply.error.code == RoomError::Code::WrongPassword)
        co_return false;
    if (reply.error.code == RoomError::Code::RoomFull) {
        if (OnRoomFullCallback)
            OnRoomFullCallback();
    } else if (OnCreateRoomFailedCallback) {
        OnCreateRoomFailedCallback(reply.error.message);
    }
    co_return true;
}

} // namespace game
