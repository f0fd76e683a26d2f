/*
 * Carries one repeater run from its result to its reward. EndGame stores the result, sends it, and
 * fetches the reward; GetResults and GetRewards then turn what has arrived into rows for the
 * results screen.
 */
#include "game/events/repeater/repeater_context.h"

#include "game/events/city/city_event.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/multiplayer/leaderboards/leaderboard_service.h"
#include "game/vehicle/car/car_settings.h"

namespace game {
// EventData is declared before leaderboard and so is ready when its leaderboard ID is read; keep
// that order in the class.
GameEventRepeaterContext::GameEventRepeaterContext(GameplayContext& context)
    : GameEventContext(GameplayEventType::REPEAT_DANCE, context),
      EventData(CurrentCityEventData()),
      leaderboard(std::make_shared<LeaderboardBaseWrapper>(EventData.leaderboardID, PlayerCarModel())) {}

Ref<BaseVehicleInput> GameEventRepeaterContext::GetCurrentVehicle() const {
    const Ref<CarSettings>& car = Freeride().currentVehicle;
    return car ? car->input : Ref<BaseVehicleInput>();
}

Task<> GameEventRepeaterContext::EndGame(GameEventRepeaterResult result) {
    // Stored before the first wait, so the results can be shown even if sending fails. Rewards
    // comes last and stays null until then, which GetRewards reports as no rewards.
    GameResult = result;
    co_await StopGameAndSendResult(result);
    co_await leaderboard->SendRecords(result.Score);
    Rewards = co_await TakeReward();
}

void GameEventRepeaterContext::AbortGameEventAndGotToFreeride() {
    AbortGame();
    ExitEvent();
}

OrderedMap<std::string, std::string> GameEventRepeaterContext::GetResults() const {
    if (!GameResult)
        return {};
    // The time is rounded to whole seconds: 61.6 shows as "62 sec".
    return {
        {"Score", std::to_string(GameResult->Score)},
        {"Total time", fmt::format("{:.0f} sec", GameResult->playTime)},
        {"Correct moves", std::to_string(GameResult->correctMoves)},
        {"Completed waves", std::to_string(GameResult->completedWaves)},
    };
}

std::optional<OrderedMap<std::string, std::string>> GameEventRepeaterContext::GetRewards() const {
    if (!Rewards)
        return std::nullopt;
    return GetBaseRewards(Rewards);
}

} // namespace game
