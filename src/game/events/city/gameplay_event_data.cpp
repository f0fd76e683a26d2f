/*
 * Works out what an event shows from its type: the icon by the enum's name in the icon table, the
 * type's name and the ranking by time from its contest kind.
 */
#include "game/events/city/gameplay_event_data.h"

#include "engine/base/text/enum_name.h"
#include "game/core/registry/db.h"
#include "game/events/flow/contest_kind.h"

namespace game {

GameIconData GameplayEventDataScriptable::GetEventIconWithColors() const {
    return DB::Get<GameIconsDB>().GetIconAndDataByKey(EnumName(gameplayEventType));
}

std::string GameplayEventDataScriptable::GetEventTypeName(GameplayEventType type) {
    if (const ContestKindInfo* kind = ContestKind::Find(type))
        return kind->name;
    throw Error("type is out of range: {}", static_cast<int>(type));
}

} // namespace game

namespace game {

LeaderboardConfig GameplayEventDataScriptable::Leaderboard() const {
    const ContestKindInfo* kind = ContestKind::Find(gameplayEventType);
    // Either source is enough for times: an event left at SCORE still keeps times if its kind
    // does, and a type without a kind goes by its own format.
    const bool times = leaderboardTextFormattype == LeaderboardTextFormatType::TIME || (kind && kind->ranksByTime);
    return {leaderboardID, times ? LeaderboardConfig::Format::Time : LeaderboardConfig::Format::Score};
}

} // namespace game
