#pragma once

#include "game/events/flow/game_event_results.h"
#include "game/events/screens/event_result_widgets.h"
#include "game/multiplayer/leaderboards/leaderboard_service.h"
#include "game/ui/kit/item_template.h"

namespace game {

class TimeLeaderboardWidget;

/// A list of result or reward rows, each with the icon of its key where there is one.
class ResultsWidget final : public UIBaseElement {
public:
    static void Layout(ResultsWidget& widget);

    /// Rows read "key: value", or only the value when `valueOnly`, as rewards are.
    void Init(const DisplayRows& rows);

    IconsDB resultsIconsDB;
    ItemTemplate<GameEventItemView> resultItemTemplate;
    Ref<Node> content;
    bool valueOnly = false;
};

/// How every contest in the city ends: the banner, the results, the rewards, and one way out, back to free ride,
/// by the submit key or its button. The back key does not leave it.
class UniversalResultsDialog final : public BaseDialogWithContext<IGameEventResults> {
public:
    /// With the board of the event, when it keeps one.
    void OnOpen(Action returnToFreeride, LeaderboardConfig leaderboard = {});
    void BackButtonActions() override {}
    bool HeedsBack() const override { return false; }

    void ReturnToFreeride();

    Ref<ResultsWidget> resultsWidget;
    Ref<ResultsWidget> rewardsWidget;
    Ref<WinLoseIndicatorWidget> winLoseWidget;
    Ref<BlackFramesAnimated> blackFramesAnimated;
    Ref<TimeLeaderboardWidget> leaderboardWidget;

private:
    void OnEnableDialog() override;
    void OnDisableDialog() override;

    Action returnToFreerideCallback;
};

} // namespace game
