#pragma once

#include "engine/math/color.h"
#include "engine/scene/node.h"
#include "game/core/contexts/game_context.h"
#include "game/multiplayer/rooms/game_manager_network.h"

namespace game {

/// A kind of room that its creator picks, shown with its colour in the lobby.
struct RoomCategory {
    std::string name;
    Color color{0, 0, 0, 0};

    bool operator==(const RoomCategory&) const = default;
};

/// The room categories of the game.
struct MultiplayerCategoriesLib {
    static const std::vector<RoomCategory>& categories();
    /// The empty category when none has that name.
    static RoomCategory GetCategoryByName(std::string_view name);
};

/// What the lobby's screens work with, for one multiplayer visit. The network manager belongs to the scene.
class LobbyContext final : public IContext {
public:
    /// The only place that rooms are made in.
    static constexpr char cityLocation[] = "City";

    LobbyContext(GameContext& gameContext, GameManagerNetwork& manager);

    Task<RoomReply> JoinRoom(std::string name, std::string password);
    Task<> GoToGarage();
    void DestroyGameManagerNetwork();
    void SetMyRoomName(const std::string& name);
    std::string GetMyLastRoomName() const;

    /// Where new rooms are made.
    const std::string& LocationSceneName() const { return locationSceneName; }
    /// The player's nickname, as the room shows it.
    const std::string& PlayerName() const { return playerName; }
    const std::vector<RoomCategory>& RoomCategories() const { return roomCategories; }
    void SetRoomCategories(std::vector<RoomCategory> categories) { roomCategories = std::move(categories); }
    /// Of the room to be made; the empty one until the player picks.
    const RoomCategory& ChosenRoomCategory() const { return roomCategory; }
    void SetRoomCategory(RoomCategory category) { roomCategory = std::move(category); }

    Ref<GameManagerNetwork> gameManagerNetwork;

private:
    std::string locationSceneName = cityLocation;
    std::string playerName;
    std::vector<RoomCategory> roomCategories;
    RoomCategory roomCategory;
};

} // namespace game
