#pragma once

#include "game/core/contexts/data_context.h"
#include "game/events/flow/game_event_context.h"
#include "game/events/flow/game_event_state_machine.h"
#include "game/events/flow/game_events_controller.h"
#include "game/world/sky/sky_changer.h"

namespace game {

class CityEvent;
class GameplayContext;
class TeleportsScriptable;

/// The events of one visit to the city: which runs, and which place it was started from.
class CityContext final : public BaseDataContext {
public:
    explicit CityContext(GameplayContext& gameplayContext);

    /// Starts the event of that place; the change happens later.
    void StartEvent(CityEvent& cityEvent);

    /// No event: what the machine begins with.
    const std::shared_ptr<GameEventContext>& CurrentEventState() const { return currentEventState; }
    /// The place whose event runs or ran last.
    Ref<CityEvent> CurrentCityEvent() const { return currentCityEvent; }

    GameEventStateMachine& EventStateMachine() const { return *eventStateMachine; }

    GameEventsController eventsController;
    SkyType skyType = SkyType::BLUE_SKY;
    std::shared_ptr<const TeleportsScriptable> locationScriptableData; ///< the city's spawn points, once it is built

private:
    const std::shared_ptr<GameEventContext> currentEventState;
    const std::shared_ptr<GameEventStateMachine> eventStateMachine;
    Ref<CityEvent> currentCityEvent;
};

} // namespace game
