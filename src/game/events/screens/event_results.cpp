/*
 * Opens the shared results dialog for a finished contest, with the context's GoToFreeride as its
 * way out and a default leaderboard configuration when the event has none.
 */
#include "game/events/screens/event_results.h"

#include "game/events/screens/universal_results_dialog.h"

namespace game {

void OpenEventResults(std::shared_ptr<IGameEventResults> results, std::shared_ptr<GameEventContext> run) {
    const GameplayEventDataScriptable event = run->CurrentCityEventData();
    UI().Open<UniversalResultsDialog>(std::move(results), Bind(run.get(), &GameEventContext::GoToFreeride),
                                      event.HasLeaderboard() ? event.Leaderboard() : LeaderboardConfig{});
}

} // namespace game
