/*
 * Connects the event zones below the holder's node to the game-wide signals and switches their
 * markers together. OnInit gathers the zones, so showing or hiding them before it has run reaches
 * none.
 */
#include "game/events/city/city_game_events_holder.h"

#include "game/core/signals.h"

namespace game {

Task<bool> CityGameEventsHolder::OnInit(std::shared_ptr<GameplayContext>) {
    // Inactive zones are gathered too, so one that is switched on later already has its handlers.
    allEventTriggers = GetNode().GetComponentsInChildren<CityEventTrigger>(Inactive::Include);
    for (const Ref<CityEventTrigger>& trigger : allEventTriggers)
        trigger->Init([](CityEventTrigger& entered) { Signals::GameEvents.OnEnterGameEventTrigger.Raise(entered); },
                      [](CityEventTrigger& left) { Signals::GameEvents.OnExitGameEventTrigger.Raise(left); });
    co_return true;
}

void CityGameEventsHolder::ShowEventsOnMap() const {
    for (const Ref<CityEventTrigger>& trigger : allEventTriggers)
        trigger->ShowOnMap();
}

void CityGameEventsHolder::HideEventsOnMap() const {
    for (const Ref<CityEventTrigger>& trigger : allEventTriggers)
        trigger->HideOnMap();
}

} // namespace game
