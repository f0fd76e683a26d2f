/*
 * Handles the player's stay in a multiplayer room through the shared RoomClient. Init stores the
 * context and callbacks, and StartGame then runs the start callback and begins the repeated ping.
 * Remote calls arrive in OnRpc; a kick from the room's master shows a message, leaves the room and
 * leads to the garage once the message is closed.
 */
#include "game/multiplayer/rooms/game_manager_network.h"

#include "engine/base/log.h"
#include "game/core/contexts/game_context.h"
#include "game/core/states/game_states.h"
#include "game/input/states/input_state_mashine.h"
#include "game/ui/dialogs/i_dialog_manager.h"
#include "game/ui/dialogs/ui_base_element.h"

namespace game {

void GameManagerNetwork::Awake() {
    // A second manager destroys its node before subscribing, so each remote call is handled once.
    if (instance && &*instance != this) {
        GetNode().Destroy();
        return;
    }
    instance = *this;
    client->onRpc.Subscribe(Bind(this, &GameManagerNetwork::OnRpc));
}

void GameManagerNetwork::OnDestroy() {
    client->onRpc.UnsubscribeAll(*this);
}

void GameManagerNetwork::Init(GameContext& gameContext, Action gameFoundAction, Action onGameLeftAction) {
    ctx = gameContext;
    OnGameStartCallback = std::move(gameFoundAction);
    OnGameLeftCallback = std::move(onGameLeftAction);
}

void GameManagerNetwork::StartGame() {
    if (OnGameStartCallback)
        OnGameStartCallback();
    isJoined = true;
    // The first check comes one interval after the start, then one every 2 seconds.
    CallRepeatedly(pingInterval, pingInterval, Bind(this, &GameManagerNetwork::CheckPing));
}

Task<RoomReply> GameManagerNetwork::JoinRoom(std::string name, std::string password) {
    co_return co_await client->JoinRoom(std::move(name), std::move(password));
}

Task<> GameManagerNetwork::LeaveRoom() {
    co_await client->LeaveRoom();
}

Task<> GameManagerNetwork::Disconnect() {
    co_await client->Disconnect();
}

std::optional<std::string> GameManagerNetwork::TryGetLocation() const {
    // The room must be tested before its properties are read, and the search result before its
    // value.
    if (!client->room)
        return std::nullopt;
    const auto found = client->room->properties.find("location");
    if (found == client->room->properties.end() || !found->second.IsText())
        return std::nullopt;
    return found->second.AsText();
}

void GameManagerNetwork::CheckPing() {
    if (!isJoined)
        return;
    client->Ping();
    client->SetPlayerProperties({{"Ping", client->pingMs}});
}

void GameManagerNetwork::SendKickPlayer(int actorNumber, std::string reason) {
    if (!client->FindActor(actorNumber))
        return;
    // The argument order is a contract with RpcKickPlayer, which reads the name at 0 and the
    // reason at 1.
    client->Rpc(wire::networkManagerViewId, wire::kickRpc, {playerName, std::move(reason)}, actorNumber);
}

void GameManagerNetwork::OnRpc(const RoomRpc& call) {
    if (call.viewId == wire::networkManagerViewId && call.method == wire::kickRpc)
        RpcKickPlayer(call);
}

void GameManagerNetwork::RpcKickPlayer(const RoomRpc& call) {
    if (!client->room || call.sender != client->room->master)
        return; // only the master sends anyone out
    // A missing or non-text argument becomes empty text: with only "Ann" sent, the message names
    // Ann and ends in "Reason: ".
    const auto text = [&](size_t i) {
        return i < call.args.size() && call.args[i].IsText() ? call.args[i].AsText() : std::string();
    };
    ShowRoomMessage(fmt::format("{}{}\n Reason: {}", kickedText, text(0), text(1)),
                    Bind(this, [this] { GoToGarage(); }));
    // Leaving starts at once, without waiting for the player to close the message; only the way to
    // the garage waits for that.
    LeaveRoom();
}

void GameManagerNetwork::ShowRoomMessage(std::string text, Action onClose) {
    // The callback below holds its own shared pointer, so the input machine is still there when
    // the message closes. Without a context it is null and the input is left alone.
    const std::shared_ptr<InputStateMashine> input = ctx ? ctx->inputStateMachine : nullptr;
    if (input)
        input->Change<InputStateUI>();
    // Over any other screen, such as the pause menu, the keys stay with that screen.
    UIBaseElement::ShowMessage(std::move(text), [input, onClose = std::move(onClose)] {
        // A given action replaces the return to driving. Otherwise gameplay input comes back only
        // if the driving dialog is open.
        if (onClose)
            onClose();
        else if (input && UI().GetOpenedDialog("GameplayControlDialog"))
            input->Change<InputStateGameplay>();
    });
}

Task<> GameManagerNetwork::GoToGarage() {
    co_await ctx->EnterGarageState();
}

} // namespace game
