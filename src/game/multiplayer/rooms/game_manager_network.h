#pragma once

#include "engine/scene/component.h"
#include "game/multiplayer/rooms/room_client.h"

namespace game {

class GameContext;

/// The room side of one multiplayer visit, once the player is in a room: starts the room's play, publishes the
/// player's ping, takes the master's kick, and leaves. One lives at a time; a second removes itself.
class GameManagerNetwork final : public Component {
public:
    static constexpr float pingInterval = 2; ///< seconds
    static constexpr char kickedText[] = "Sorry. You were kicked out of the room by player - ";

    static inline Ref<GameManagerNetwork> instance;

    void Init(GameContext& gameContext, Action gameFoundAction, Action onGameLeftAction);
    /// The room has been entered: runs the game-found action, and the ping from then on.
    void StartGame();
    Task<RoomReply> JoinRoom(std::string name, std::string password);
    Task<> LeaveRoom();
    Task<> Disconnect();
    void SetPlayerName(std::string name) { playerName = std::move(name); }
    /// The room's "location" text; none when the room has none, or not a text.
    std::optional<std::string> TryGetLocation() const;
    /// The master sends one player out of the room.
    void SendKickPlayer(int actorNumber, std::string reason);
    void CheckPing();
    Task<> GoToGarage();
    /// Tells the player of what became of the room: the keys and the pad reach its OK, and once it closes over the
    /// driving screen the car has them again, unless `onClose` leads elsewhere.
    void ShowRoomMessage(std::string text, Action onClose = {});

    bool isJoined = false;
    std::string playerName;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnRpc(const RoomRpc& call);
    void RpcKickPlayer(const RoomRpc& call);

    std::shared_ptr<RoomClient> client = Services::Get<RoomClient>();
    Ref<GameContext> ctx;
    Action OnGameStartCallback;
    Action OnGameLeftCallback;
};

} // namespace game
