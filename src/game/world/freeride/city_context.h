#pragma once

#include "game/core/contexts/data_context.h"
#include "game/events/flow/game_event_context.h"
#include "game/events/flow/game_event_state_machine.h"
#include "game/events/flow/game_events_controller.h"
#include "game/world/sky/sky_changer.h"

namespace game {

class CityEvent;
class GameplayContext;

/// The events of one visit to the city: which runs, and which place it was started from.
class CityContext final : public BaseDataContext {
public:
    explicit CityContext(GameplayContext& gameplayContext);

    /// Starts the event of that place; the change happens later.
    void StartEvent(CityEvent& cityEvent);

    const std::shared_ptr<GameEventContext> currentEventState; ///< no event: what the machine begins with
    const std::shared_ptr<GameEventStateMachine> eventStateMachine;
    GameEventsController eventsController;
    Ref<CityEvent> currentCityEvent;
    SkyType skyType = SkyType::BLUE_SKY;
};

} // namespace game
