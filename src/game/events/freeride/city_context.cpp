/*
 * Gives the event machine a first context of type NONE, for which no session is opened here.
 * `StartEvent` records the place before it asks for the change, so that the entering event can
 * already read it.
 */
#include "game/events/freeride/city_context.h"

#include "game/events/city/city_event.h"

namespace game {

CityContext::CityContext(GameplayContext& gameplayContext)
    : currentEventState(std::make_shared<GameEventContext>(GameplayEventType::NONE, gameplayContext)),
      eventStateMachine(std::make_shared<GameEventStateMachine>(gameplayContext, currentEventState, false)) {}

void CityContext::StartEvent(CityEvent& cityEvent) {
    currentCityEvent = cityEvent;
    eventStateMachine->ChangeState(cityEvent.Type());
}

} // namespace game
