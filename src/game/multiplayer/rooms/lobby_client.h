#pragma once

#include "engine/scene/component.h"
#include "game/multiplayer/rooms/room_client.h"

namespace game {

/// The lobby's side of the room service, on the lobby screen: connects, keeps the list of this build's rooms, and
/// tells the screen what became of its requests.
class QuarlenLobbyClient final : public Component {
public:
    /// Rooms of other builds are never listed: a room carries the environment of the build that made it.
    static constexpr int EnvironmentID = 1;
    static constexpr double retrySeconds = 3;

    /// Connects and enters the lobby; a service that cannot be reached is tried again until this ends.
    void Init(Action onConnectToServer, Action onJoinedLobby, Callback<const std::string&> onCreateRoomFailed,
              Action onRoomFull, Action onChange, Action onCreateRoom);
    bool IsConnected() const { return client->IsConnected() && inLobby; }
    /// Rooms are in one region, the server's; none while not connected.
    std::optional<std::string> GetCurrentRegion() const { return client->Region(); }
    const std::vector<RoomInfo>& GetRoomList() const { return roomList; }
    bool HasRooms() const { return !roomList.empty(); }
    int PlayersOnline() const { return client->lobby.playersOnline; }

    /// Asks for the room; what became of it goes to the callbacks.
    Task<> CreateRoom(wire::RoomCreate room);
    /// A wrong password answers false and tells nobody else, so the password dialog can ask again.
    Task<bool> JoinRoom(std::string name, std::string password);

    Event<> OnDisconnectedAction;

private:
    Task<> Connect();
    void OnRoomList(const wire::RoomList& list);
    void OnDisconnected();
    void OnDestroy() override;

    std::shared_ptr<RoomClient> client = Services::Get<RoomClient>();
    Action OnConnectToServer, OnJoinedLobbyCallback, OnRoomFullCallback, OnChangeCallback, OnCreateRoom;
    Callback<const std::string&> OnCreateRoomFailedCallback;
    std::vector<RoomInfo> roomList;
    std::string lastRegion; ///< where it was connected, for the log of a disconnect
    bool inLobby = false;
    bool connecting = false;
};

} // namespace game
