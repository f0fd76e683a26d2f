#include "game/events/city/gameplay_event_data.h"

#include "engine/base/text/enum_name.h"
#include "game/core/registry/db.h"

namespace game {

GameIconData GameplayEventDataScriptable::GetEventIconWithColors() const {
    return DB::Get<GameIconsDB>().GetIconAndDataByKey(EnumName(gameplayEventType));
}

std::string GameplayEventDataScriptable::GetEventTypeName(GameplayEventType type) {
    using enum GameplayEventType;
    switch (type) {
    case CLASSIC_DANCE: return "Classic Dance";
    case SHOW_DANCE: return "Show Dance";
    case REPEAT_DANCE: return "Repeat Dance";
    case HOPPING: return "Hopping";
    case RACE_RING: return "Race Ring";
    case RACE_TIME_ATTACK: return "Time attack";
    case RACE_PHOTO_SPEED: return "Speed camera";
    case RACE_RALLY: return "Rally";
    case RACE_CHECKPOINT: return "Race checkpoint";
    case RACE_SPRINT: return "Race Sprint";
    case FREE_RIDE: return "Free Ride";
    case NAVIGATION_RACE: return "Navigation Race";
    case PIZZA_DELIVERY: return "Pizza Delivery";
    case NONE:
    case OBSOLETE: break;
    }
    throw Error("type is out of range: {}", static_cast<int>(type));
}

} // namespace game

namespace game {

LeaderboardConfig GameplayEventDataScriptable::Leaderboard() const {
    const bool times = leaderboardTextFormattype == LeaderboardTextFormatType::TIME ||
                       gameplayEventType == GameplayEventType::RACE_CHECKPOINT;
    return {leaderboardID, times ? LeaderboardConfig::Format::Time : LeaderboardConfig::Format::Score};
}

} // namespace game
