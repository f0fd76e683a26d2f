/*
 * Carries one dance from its session to its reward. StartGame registers a new session; EndGame
 * sends the result, then the leaderboard record, then takes the reward, each awaited before the
 * next. The getters for the results screen read what EndGame stored, so before it they give no
 * rows and no rewards.
 */
#include "game/events/dance/dance_contexts.h"

#include "engine/base/log.h"
#include "game/events/city/city_event.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/multiplayer/leaderboards/leaderboard_service.h"
#include "game/vehicle/car/car_settings.h"

namespace game {
// Members are initialised in the order of their declaration, so `EventData` has to stay declared
// ahead of `leaderboard`, which reads its id.
GameEventShowDanceContext::GameEventShowDanceContext(GameplayEventType eventType, GameplayContext& context)
    : GameEventContext(eventType, context),
      EventData(CurrentCityEventData()),
      leaderboard(std::make_shared<LeaderboardBaseWrapper>(EventData.leaderboardID, PlayerCarModel())) {}

Task<GameEventWrapper> GameEventShowDanceContext::StartGame() {
    Log(fmt::format("Start and Register Game {}", EnumName(EventType())));
    co_return co_await RegisterNewGame();
}

Task<> GameEventShowDanceContext::EndGame(GameEventDanceResult result) {
    // Stored before the first await, so GetResults has its rows while the result is still being
    // sent.
    GameResult = result;
    co_await StopGameAndSendResult(result);
    co_await leaderboard->SendRecords(result.Score());
    Rewards = co_await TakeReward();
    Log(fmt::format("Rewards {}", ToJsonText(*Rewards)));
}

void GameEventShowDanceContext::AbortGameEventAndGotToFreeride() {
    AbortGame();
    GoToFreeride();
}

Ref<BaseVehicleInput> GameEventShowDanceContext::GetPlayerVehicle() const {
    const Ref<CarSettings>& car = Freeride().currentVehicle;
    return car ? car->input : Ref<BaseVehicleInput>();
}

OrderedMap<std::string, std::string> GameEventShowDanceContext::GetResults() const {
    return GameResult ? GetDisplayResults(*GameResult) : OrderedMap<std::string, std::string>{};
}

std::optional<OrderedMap<std::string, std::string>> GameEventShowDanceContext::GetRewards() const {
    if (!Rewards)
        return std::nullopt;
    return GetBaseRewards(Rewards);
}

} // namespace game
