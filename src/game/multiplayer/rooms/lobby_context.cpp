/*
 * Holds what the lobby screens share: the room categories, the player's name and the way to the
 * network manager. The constructor takes the nickname from the profile and hands it to the
 * manager, which sends it along with a kick. Joining goes through the manager, and the last room
 * name is kept in the settings rather than here.
 */
#include "game/multiplayer/rooms/lobby_context.h"

#include "game/core/states/game_states.h"
#include "game/core/storage/settings_assistant.h"

namespace game {

const std::vector<RoomCategory>& MultiplayerCategoriesLib::categories() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<RoomCategory> all{
        {"Cruise", {0.96f, 0.72f, 0.26f, 1}},
        {"Hop show", {0.91f, 0.33f, 0.42f, 1}},
        {"Car meet", {0.33f, 0.66f, 0.93f, 1}},
        {"Photo shoot", {0.55f, 0.77f, 0.25f, 1}},
    };
    return all;
}

RoomCategory MultiplayerCategoriesLib::GetCategoryByName(std::string_view name) {
    const auto& all = categories();
    // The match is exact: "Cruise" finds the first entry, "cruise" gives the empty category.
    const auto found = std::ranges::find(all, name, &RoomCategory::name);
    return found == all.end() ? RoomCategory{} : *found;
}

LobbyContext::LobbyContext(GameContext& gameContext, GameManagerNetwork& manager)
    : IContext(gameContext), gameManagerNetwork(manager) {
    if (gameContext.CurrentPlayerProfile())
        playerName = gameContext.CurrentPlayerProfile()->nick;
    manager.SetPlayerName(playerName);
}

Task<RoomReply> LobbyContext::JoinRoom(std::string name, std::string password) {
    co_return co_await gameManagerNetwork->JoinRoom(std::move(name), std::move(password));
}

Task<> LobbyContext::GoToGarage() {
    co_await gameContext->EnterGarageState();
}

void LobbyContext::DestroyGameManagerNetwork() {
    // The manager belongs to the scene and may already be gone.
    if (gameManagerNetwork)
        gameManagerNetwork->GetNode().Destroy();
}

void LobbyContext::SetMyRoomName(const std::string& name) {
    SettingsAssistant::MyRoomName.Set(name);
}

std::string LobbyContext::GetMyLastRoomName() const {
    return SettingsAssistant::MyRoomName.Get();
}

} // namespace game
