/*
 * Fills the player's own profile page and runs the pop-up that changes the nickname. Opening the
 * page and closing the picture or nickname dialog both lead to Init, which sets up what is at hand
 * and then awaits the statistics and the achievements in turn. In the pop-up, each edit goes
 * through OnChangeValue, and a server check records a free name in `checkedName`. The button that
 * runs SubmitNickname appears only while the field holds a valid name that was found free.
 */
#include "game/social/profiles/screens/user_profile_dialog.h"

#include "engine/base/log.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/api/profiles/social_service.h"
#include "game/events/achievements/achievements_service.h"
#include "game/events/achievements/screens/achievement_viewer.h"
#include "game/events/stats/stats_service.h"
#include "game/multiplayer/backend/backend_connection_service.h"
#include "game/multiplayer/leaderboards/screens/time_leaderboard_widget.h"
#include "game/social/followers/screens/followers_widget.h"
#include "game/social/profiles/screens/change_avatar_dialog.h"
#include "game/social/profiles/screens/game_events_widget.h"
#include "game/social/profiles/screens/social_dialog.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/kit/kit.h"
#include "game/ui/pop_ups/message_dialogs.h"
#include "game/ui/widgets/player_panels.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/vehicle/place/my_current_garage_vehicle_holder.h"

namespace game {

void UserProfileDialog::OnOpen() {
    Init();
}

void UserProfileDialog::UpdateView() {
    Init();
}

// Runs again after each change, so it must bear being repeated: it goes back to the statistics tab
// and fills the panels anew. Its callers do not await it, so two runs can overlap.
Task<> UserProfileDialog::Init() {
    ShowStatisticsWidget();
    // The level is the server's, as the wallet carries it, not one worked out here from the experience.
    if (const auto profile = ctx->CurrentPlayerProfile(); profile && ctx->CurrentPlayerCurrency())
        profilePanel->Init(*profile, *ctx->CurrentPlayerCurrency());
    // Each profile opened from the list gets a social context of its own, whose club and role may
    // still be loading at that moment.
    followersWidget->InitMine(Bind(this, [this](std::shared_ptr<SocialProfile> profile) {
        OpenSocialProfile(ctx->CreateSocialContext(), std::move(profile));
    }));
    co_await ShowStatistics();
    co_await ShowAchievements();
    // Reached once both loads above have finished, whether or not they brought anything.
    gameEventsWidget->Init(Bind(this, &UserProfileDialog::OnSelectLeaderboardToViewAction));
}

void UserProfileDialog::ShowStatisticsWidget() {
    ShowTab(*statisticsWidget);
}

void UserProfileDialog::ShowAchievementsWidget() {
    ShowTab(achievementsWidget->GetNode());
}

void UserProfileDialog::ShowGameEventsWidget() {
    ShowTab(*gameEventsPage);
}

void UserProfileDialog::ShowTab(const Node& page) {
    // The tabs follow the page whichever way it was chosen, by a tab or by the code.
    const std::pair<Ref<engine::Toggle>, Node*> tabs[] = {{statisticsButton, &*statisticsWidget},
                                                          {achievementsButton, &achievementsWidget->GetNode()},
                                                          {buttonGameEvents, &*gameEventsPage}};
    // Pages are matched by address, so `page` must be one of these three nodes; any other would
    // hide them all. The toggles are set silently because their click handlers lead back here.
    for (const auto& [button, shown] : tabs) {
        shown->SetActive(shown == &page);
        button->SetOnSilently(shown == &page);
    }
}

// The config is taken by value because it has to last while the board loads. Afterwards the hint
// takes the opposite state of the board, whatever Init made of it.
Task<> UserProfileDialog::OnSelectLeaderboardToViewAction(LeaderboardConfig config) {
    co_await leaderboardWidget->Init(std::move(config));
    leaderboardHint->SetActive(!leaderboardWidget->GetNode().IsActive());
}

void UserProfileDialog::OpenChangeAvatarDialog() {
    UI().Open<ChangeAvatarDialog>(WhenClosed(Bind(this, &UserProfileDialog::UpdateView)), ctx);
}

Task<> UserProfileDialog::ShowStatistics() {
    // Numbered before the first await. If the page is refreshed during load 1, the counter goes to
    // 2; load 1 then finds 1 != 2 and leaves without touching the tabs.
    const int load = ++statisticsLoads;
    const auto stats = Services::Get<StatsService>();
    const auto player = co_await stats->GetPlayerStats();
    // The car tabs are of the car in the garage.
    std::shared_ptr<VehiclesStatsProvider> car;
    // This selection is the fallback; a vehicle selected in the context's own holder replaces it.
    // With neither, `car` stays null and is passed on so.
    std::optional<VIN> vin = MyCurrentGarageVehicleHolder::TryGetGarageSelectedVehicle();
    if (const auto& holder = ctx->garageVehicleHolder; holder && holder->CurrentSelectedVehicle.IsNotEmpty())
        vin = holder->CurrentSelectedVehicle;
    if (vin)
        car = co_await stats->GetVehicleStats(*vin);
    // A profile opened again while this load was under way shows what its own load brings.
    if (load != statisticsLoads)
        co_return;
    statistics->Init(player, car);
}

Task<> UserProfileDialog::ShowAchievements() {
    // Without an answer the widget keeps what it showed before.
    if (const auto achievements = co_await Services::Get<AchievementsService>()->GetAchievements())
        achievementsWidget->Init(*achievements);
}

Task<> UserProfileDialog::CheckIfPlayerCanChangeNick() {
    const auto data = co_await Services::Get<SocialService>()->CheckLastChangeNicknameDate();
    // No answer from the server ends the attempt with neither dialog opened.
    if (!data)
        co_return;
    LogInfo("data.CanChange : {}", data->canChange);
    // The wait is the difference of two times from the same answer, so the device's clock plays no
    // part in it.
    if (data->canChange)
        UI().Open<ChangeNicknamePopUpDialog>(WhenClosed(Bind(this, &UserProfileDialog::UpdateView)), ctx);
    else
        UI().Open<SuccessOrErrorDialog>(
            data->message + Formatters::TimeLeftString(data->timeToChange - data->serverTime), false);
}

void UserProfileDialog::BackButtonActions() {
    // One press undoes one layer: the open board first, then the followers window, and only with
    // both closed does the page give way to the garage.
    if (leaderboardWidget->GetNode().IsActive()) {
        leaderboardWidget->GetNode().SetActive(false);
        leaderboardHint->SetActive(true);
        return;
    }
    if (followersWidget->IsWindowOpen())
        return followersWidget->HideFollowersWindow();
    Close();
    UI().OpenByName("GarageDialog", ctx, true);
}

// The nickname

void ChangeNicknamePopUpDialog::OnOpen() {
    changeButton->SetActive(false);
    nicknameField->SetTextSilently("");
    errorLayout->Hide();
    successLayout->Hide();
    // The field was cleared silently, so the change handler is called by hand. It resets the
    // counter to 0 and hides the check button, as an empty name is too short.
    OnChangeValue("");
}

// The first rule that fails gives the message. Both bounds are inclusive: with a limit of 24,
// sizes 3 and 24 pass while 2 and 25 fail. Sizes count chars, so a letter of several bytes counts
// several times, though the last rule turns it away in any case.
std::string ChangeNicknamePopUpDialog::ValidateNickname(const std::string& text, int limit) {
    if (std::ssize(text) > limit)
        return fmt::format("Reached symbols limit, need less then {0} symbols", limit);
    if (text.size() < 3)
        return "Too short name, need more then 3 symbols";
    const auto allowed = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' || c == '_';
    };
    if (!std::ranges::all_of(text, allowed))
        return "You can only use Latin characters and numbers, dot and underscore";
    return "";
}

void ChangeNicknamePopUpDialog::OnChangeValue(const std::string& text) {
    symbolsLimitText->SetText(fmt::format("SYMBOLS: {0}/{1}", text.size(), charactersLimit));
    const std::string error = ValidateNickname(text, charactersLimit);
    checkButton->SetActive(error.empty());
    // Only the very name the server said is free may be taken.
    changeButton->SetActive(error.empty() && text == checkedName);
    // An empty field is invalid too, but it gets no error message.
    if (!error.empty() && !text.empty()) {
        successLayout->Hide();
        errorLayout->Show(error);
    } else {
        errorLayout->Hide();
    }
}

Task<> ChangeNicknamePopUpDialog::CheckNicknameAvailability() {
    const std::string text = nicknameField->GetText();
    const bool available = co_await Services::Get<SocialService>()->IsNicknameAvailable(text);
    // The field can be edited during the wait, and the answer is about the old text, so it is
    // dropped. OnChangeValue has already set the buttons for the new one.
    if (text != nicknameField->GetText())
        co_return;
    // A taken name also clears an earlier free one, so going back to that one needs a new check.
    checkedName = available ? text : "";
    changeButton->SetActive(available);
    if (available) {
        errorLayout->Hide();
        successLayout->Show("Nickname is Available, you can use it.");
    } else {
        successLayout->Hide();
        errorLayout->Show("This nickname is already used by another player.");
    }
}

void ChangeNicknamePopUpDialog::SubmitNickname() {
    // The name is captured at the click, so later typing cannot alter what Rename receives.
    ctx->ChangeNicknameAsync(nicknameField->GetText(), Bind(this, [this, nickname = nicknameField->GetText()](bool) {
                                 Services::Get<BackendConnectionService>()->Rename(nickname);
                                 Close();
                             }));
}

} // namespace game
