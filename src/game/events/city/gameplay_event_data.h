#pragma once

#include "game/api/events/gameplay_event_type.h"
#include "game/events/city/game_icons_db.h"
#include "game/multiplayer/leaderboards/leaderboard_service.h"

namespace game {

enum class LeaderboardTextFormatType { SCORE, TIME };

/// What a city event is, as its place in the city describes it. It is never changed while the game runs.
struct GameplayEventDataScriptable {
    GameplayEventType gameplayEventType = GameplayEventType::NONE;
    std::string title;
    std::string description;
    std::string leaderboardID; ///< empty when the event keeps no leaderboard
    LeaderboardTextFormatType leaderboardTextFormattype = LeaderboardTextFormatType::SCORE;

    /// From the game's icons, by the name of the event's type.
    GameIconData GetEventIconWithColors() const;
    /// An error for a type that is no event of its own.
    std::string GetEventTypeName() const { return GetEventTypeName(gameplayEventType); }
    static std::string GetEventTypeName(GameplayEventType type);
    bool HasLeaderboard() const { return !leaderboardID.empty(); }
    /// The board and how its scores read: a race keeps times.
    LeaderboardConfig Leaderboard() const;
};

} // namespace game
