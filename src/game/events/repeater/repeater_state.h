#pragma once

#include "game/events/city/event_staging.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/events/repeater/repeater_context.h"

namespace game {

class Bot;

/// The repeater: the player's car and a bot's car face each other on the stage, and the bot shows the moves. Leaving
/// takes the bot's car away and the stage down, so free ride finds nothing of it.
class GameEventRepeaterDanceState final : public IGameEventState {
public:
    explicit GameEventRepeaterDanceState(GameplayContext& context) : GameplayCtx(context) {}

    GameplayEventType Type() const override { return GameplayEventType::REPEAT_DANCE; }
    Task<EventStateContext> EnterState(EventStateContext context) override;
    Task<EventStateContext> ExitState(EventStateContext context) override;

    std::shared_ptr<GameEventRepeaterContext> CreateEventContext() const;
    Task<std::shared_ptr<Bot>> SpawnRandomBot(Vec3 spawnPosition, Quat rotation);

private:
    const Ref<GameplayContext> GameplayCtx;
    std::shared_ptr<GameEventRepeaterContext> ctx;
    std::shared_ptr<Bot> currentBot;
    std::shared_ptr<VehicleMagneticPositionHolder> botVehiclePositionHolder;
    EventStaging staging;
    int entries = 0;
};

} // namespace game
