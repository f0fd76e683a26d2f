/*
 * Fills the results screen from the contest's results and takes the player back to free ride.
 * Opening passes the data to the widgets, while enabling and disabling the dialog hook and unhook
 * the submit key.
 */
#include "game/events/screens/universal_results_dialog.h"

#include "engine/ui/graphics/ui_text.h"
#include "game/input/hub/main_input_manager.h"
#include "game/multiplayer/leaderboards/screens/time_leaderboard_widget.h"

namespace game {

void ResultsWidget::Init(const DisplayRows& rows) {
    for (const auto& [key, value] : rows) {
        GameEventItemView& row = resultItemTemplate.Create(*content);
        const std::string text = valueOnly ? value : key + ": " + value;
        // The key picks the icon even when only the value is shown; a key without an icon gets an
        // empty sprite.
        if (const std::optional<IconsData> icon = resultsIconsDB.GetIconById(key))
            row.Init(text, *icon);
        else
            row.Init(text, Sprite{});
    }
}

void UniversalResultsDialog::OnOpen(Action returnToFreeride, LeaderboardConfig leaderboard) {
    if (!leaderboard.leaderboardID.empty())
        leaderboardWidget->Init(std::move(leaderboard));
    returnToFreerideCallback = std::move(returnToFreeride);
    // Has to come before the rewards' Init, which reads it while building each row.
    rewardsWidget->valueOnly = true;
    blackFramesAnimated->InitAniamtionShow();
    winLoseWidget->Init(ctx->GetIsWin(), ctx->GetResultTitleText());
    resultsWidget->Init(ctx->GetResults());
    if (const std::optional<DisplayRows> rewards = ctx->GetRewards())
        rewardsWidget->Init(*rewards);
}

void UniversalResultsDialog::OnEnableDialog() {
    MainInputManager::ins->OnGameplaySubmitDown.Subscribe(Bind(this, &UniversalResultsDialog::ReturnToFreeride));
}

void UniversalResultsDialog::OnDisableDialog() {
    if (MainInputManager::ins)
        MainInputManager::ins->OnGameplaySubmitDown.Unsubscribe(Bind(this, &UniversalResultsDialog::ReturnToFreeride));
}

void UniversalResultsDialog::ReturnToFreeride() {
    if (IsClosing())
        return;
    // The key is unhooked and the callback emptied before it runs, so another call during it
    // cannot leave twice.
    OnDisableDialog();
    if (const Action leave = std::exchange(returnToFreerideCallback, {}))
        leave();
    Close();
}

} // namespace game
