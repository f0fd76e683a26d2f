/*
 * Runs a contest in which the bot's car stands opposite the player's place on a city stage.
 * Entering makes a context, registers the game, begins the staging, spawns the bot and opens the
 * dialog on that context; leaving takes these down again. Both are coroutines over the same
 * members, and `entries` together with `ctx` tells an entry that comes back from a wait whether it
 * is still the current one.
 */
#include "game/events/repeater/repeater_state.h"

#include "game/core/registry/registries.h"
#include "game/core/signals.h"
#include "game/events/bots/bots_controller.h"
#include "game/events/city/city_event.h"
#include "game/events/flow/contest_kind.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/events/repeater/screens/repeater_dialog.h"
#include "game/vehicle/input/base_vehicle_input.h"
#include "game/world/audio/music_manager_interface.h"

namespace game {

std::shared_ptr<GameEventRepeaterContext> GameEventRepeaterDanceState::CreateEventContext() const {
    return std::make_shared<GameEventRepeaterContext>(*GameplayCtx);
}

Task<EventStateContext> GameEventRepeaterDanceState::EnterState(EventStateContext) {
    GameplayContext& gameplay = *GameplayCtx;
    if (!gameplay.city->CurrentCityEvent())
        throw Error("The repeater has no place of its own in the city");
    const Ref<CityEvent> stage = gameplay.city->CurrentCityEvent();
    // The number and the local `run` let this entry recognise itself after a wait. Entered as 1
    // and left meanwhile, it finds `entries` at 2.
    const int entry = ++entries;
    const std::shared_ptr<GameEventRepeaterContext> run = ctx = CreateEventContext();
    co_await run->RegisterNewGame();
    CityEvent& place = *stage;
    staging.Begin(*gameplay.freeride, place, true);

    const Node& opposite = place.OpponentVehiclePosition();
    const std::shared_ptr<Bot> bot = co_await SpawnRandomBot(opposite.Position(), opposite.Rotation());
    // Left while the bot's car was being built: it goes at once.
    if (entry != entries || ctx != run) {
        // `currentBot` is set only further down, so ExitState could not reach this car.
        bot->DestroyVehicle(true);
        co_return run;
    }
    currentBot = bot;
    // The dialog reads its opponent from the context when it opens, so the bot's controller goes
    // in first.
    run->SetOpponent(bot->VehicleController);

    UI().CloseAllDialogs();
    UI().Open<GameplayRepeaterDialog>(run);
    gameplay.freeride->SetInputStateGameplay();
    Signals::GameEvents.OnCurrentGameEventState.Raise(GameplayEventType::REPEAT_DANCE);
    co_return run;
}

Task<std::shared_ptr<Bot>> GameEventRepeaterDanceState::SpawnRandomBot(Vec3 spawnPosition, Quat rotation) {
    BotsController& bots = *Container::Get<BotsController>();
    std::shared_ptr<Bot> bot = co_await bots.GetRandomBotInfo()->SpawnVehicle(spawnPosition, rotation);
    BotHeadLightTurOnTrigger(*bot, GameplayCtx->city->skyType);
    bots.SetActiveBot(*bot);
    // Kept as a member, since the pull has to last until ExitState stops it.
    botVehiclePositionHolder = std::make_shared<VehicleMagneticPositionHolder>(*bot->Vehicle, spawnPosition);
    botVehiclePositionHolder->StartMagnetize();
    if (bot->VehicleController)
        bot->VehicleController->ActiveCarEngine(false);
    co_return bot;
}

Task<EventStateContext> GameEventRepeaterDanceState::ExitState(EventStateContext context) {
    // An EnterState still waiting for its bot sees the changed number and destroys that bot
    // itself.
    ++entries;
    if (const auto music = ManagerLocator::Get<IMusicManager>())
        music->SmoothPause();
    UI().CloseAllDialogs();
    staging.End();
    if (botVehiclePositionHolder)
        botVehiclePositionHolder->StopMagnetize();
    botVehiclePositionHolder.reset();
    // The member is emptied by the exchange, so a second exit finds no bot to destroy.
    if (const std::shared_ptr<Bot> bot = std::exchange(currentBot, nullptr))
        bot->DestroyVehicle(true);
    if (ctx)
        ctx->ForgetCurrentGameEvent();
    ctx.reset();
    co_return context;
}

namespace {

const ContestKind kind({.type = GameplayEventType::REPEAT_DANCE,
                        .name = "Repeat Dance",
                        .state = &ContestKind::StateOf<GameEventRepeaterDanceState>});

} // namespace

} // namespace game
