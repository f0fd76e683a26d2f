/*
 * Holds the actions behind the settings menu, the credits, the garage music switch and the code
 * dialog. Logging out and deleting the account both end in DoLogout, which clears the settings and
 * quits, and both ask first. Calls to the services are coroutines, so their results arrive later.
 * Actions that close the menu before they finish copy the game context first and use only that
 * copy afterwards.
 */
#include "game/settings/screens/settings_dialogs.h"

#include "engine/async/time.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/input/clipboard.h"
#include "engine/platform/application.h"
#include "game/api/profiles/social_service.h"
#include "game/api/wallet/redeem_code_service.h"
#include "game/core/states/game_states.h"
#include "game/core/storage/settings_assistant.h"
#include "game/input/hub/main_input_manager.h"
#include "game/input/screens/control_settings_dialog.h"
#include "game/social/clubs/club_service.h"
#include "game/ui/kit/kit.h"
#include "game/ui/pop_ups/are_you_sure_dialog.h"

namespace game {

// Pushing up brings the text down, towards its beginning.
void CreditsDialog::Update() {
    const Ref<MainInputManager> hub = MainInputManager::ins;
    const float axis = hub ? hub->GetUIVerticalAxis() : 0;
    if (axis == 0)
        return;
    const Vec2 offset = ScrollContent->Offset();
    // With a speed of 600, a full push up and a frame of 0.02 s, the offset falls by 12, say from
    // 100 to 88. The clamp stops it at 0 and at the end of the scroll range.
    ScrollContent->SetOffset(
        {offset.x, Clamp(offset.y - axis * speed * Time::Delta(), 0.0f, ScrollContent->Range().y)});
}

void AudioSettingsDialog::GarageMusicActive(bool on) {
    SettingsAssistant::PlayMusicInGarage.Set(on);
}

void SettingsDialog::OpenControlSettingsDialog() {
    // This page needs the input state machine as an argument, which OpenPage does not pass on.
    UI().Open<ControlSettingsDialog>(WhenClosed(Bind(this, &SettingsDialog::TakeBackKey)), ctx->inputStateMachine);
}

void SettingsDialog::SelectLanguage() {
    // The callback runs when the language screen closes, long after the menu has closed itself, so
    // it captures the context and not the dialog.
    const std::shared_ptr<GameContext> context = ctx;
    Close();
    UI().Open<SelectLanguageDialog>(WhenClosed([context] { BackToSettingsAction(context); }));
}

void SettingsDialog::BackToSettingsAction(std::shared_ptr<GameContext> context) {
    game::UI().OpenSingle<SettingsDialog>(std::move(context));
}

void SettingsDialog::Logout() {
    UI().Open<AreYouSureDialog>("Are you sure want to logout?", &DoLogout);
}

void SettingsDialog::DoLogout() {
    SettingsAssistant::ClearAll();
    Application::Get().Quit();
}

void SettingsDialog::DeleteAccount() {
    UI().Open<AreYouSureDialogTriple>(
        "Are you sure want to delete your account? All your data on cloud will be deleted! ",
        Bind(this, &SettingsDialog::TryingToDeleteAccount));
}

// Runs once the player has confirmed. Without a club membership the deletion goes ahead directly;
// with one, a further question comes first, and its wording depends on whether the player owns the
// club.
Task<> SettingsDialog::TryingToDeleteAccount() {
    LogInfo("tryingToDeleteAccount");
    const std::optional<ClubMember> member = co_await Services::Get<MyClubService>()->GetMyClubRoles();
    if (!member)
        co_return co_await LeaveClubAndDeleteAccount();
    UI().Open<AreYouSureDialog>(member->role == ClubMemberRole::OWNER
                                    ? "Before deleting a profile, you must transfer ownership of the club to another "
                                      "player. Do it automatically?"
                                    : "Before deleting a profile, you must leave the club. Do it automatically?",
                                Bind(this, [this] {
                                    LogInfo("DeleteMeFromClub ");
                                    LeaveClubAndDeleteAccount();
                                }));
}

// Both paths of TryingToDeleteAccount end here. The club is left before the account goes, since
// leaving is done as that player. Only a successful deletion shows the pop-up that leads to
// DoLogout; otherwise the local settings stay and the game keeps running.
Task<> SettingsDialog::LeaveClubAndDeleteAccount() {
    LogInfo("DeleteAccount: try leave Club...");
    co_await Services::Get<MyClubService>()->LeaveClub();
    if (co_await Services::Get<SocialService>()->DeleteAccount())
        ShowSuccessPopUp("Your account was successfully deleted! \nThe game will now close.", &DoLogout);
}

void SettingsDialog::OpenBenchmarkAction() {
    UI().Open<AreYouSureDialogTriple>("Are you sure want to start Benchmark ? Other Scene will be started for 5 min! ",
                                      Bind(this, &SettingsDialog::StartBenchmark));
}

Task<> SettingsDialog::StartBenchmark() {
    constexpr double pause = 2; // seconds
    // Copied before Close, because the coroutine resumes two seconds later and must not depend on
    // the dialog by then.
    const std::shared_ptr<GameContext> context = ctx;
    Close();
    co_await Delay(pause);
    context->ChangeState<GameStateBenchmark>();
}

void RedeemCodeDialog::ShowStatusMessage(std::string message, Color color) {
    statusText->SetText(std::move(message));
    statusText->color = color;
}

void RedeemCodeDialog::PastCode() {
    inputField->SetText(ClipboardText());
    CheckRedeemCode();
}

Task<> RedeemCodeDialog::CheckRedeemCode() {
    // Case and spaces do not matter to the player: " ab 12 cd " is sent as "AB12CD".
    std::string code(Trim(ToUpper(inputField->GetText())));
    std::erase(code, ' ');
    return CheckCodeAsync(std::move(code));
}

Task<> RedeemCodeDialog::CheckCodeAsync(std::string code) {
    constexpr double secondsBetweenChecks = 5;
    if (Time::Now() < nextCheck)
        co_return ShowStatusMessage("Try later", theme::color::accent);

    // Infinity works as a lock: while a request is under way, any further press finds the time too
    // early and gets "Try later". The reply replaces it with a real time, so an answer at 100 s
    // allows the next check from 105 s, whether or not the code exists.
    nextCheck = infinity;
    ShowStatusMessage("Wait", theme::color::text);
    const std::optional<RedeemCode> redeem = co_await Services::Get<RedeemCodeService>()->CheckCode(code);
    LogInfo("Check RedeemCode");
    nextCheck = Time::Now() + secondsBetweenChecks;
    if (!redeem)
        co_return ShowStatusMessage("Code Not Exists ", theme::color::danger);
    RedeemCodeResult(*redeem);
}

void RedeemCodeDialog::RedeemCodeResult(const RedeemCode& redeem) {
    // Only a NEW code gets past this switch to the congratulations.
    switch (redeem.status) {
    case RedeemCodeStatus::EXPIRED: return ShowStatusMessage("Code has expired.", theme::color::danger);
    case RedeemCodeStatus::USED: return ShowStatusMessage("Code has already been used.", theme::color::danger);
    case RedeemCodeStatus::NEW: break;
    default: return ShowStatusMessage("", theme::color::danger);
    }
    ShowStatusMessage("", theme::color::danger);
    // This only tells the player what was received. The data is the vehicle's name or the amount:
    // "500" with type Gold reads "500 Gold.", and a type that is neither Vehicle nor Gold reads as
    // money.
    if (redeem.type == RedeemCode::Type::Vehicle)
        ShowMessage("Congratulations!\r\nYou have received a new vehicle: " + redeem.data);
    else
        ShowMessage("Congratulations!\r\nYou have received " + redeem.data +
                    (redeem.type == RedeemCode::Type::Gold ? " Gold." : " Money."));
}

} // namespace game
