#pragma once

#include "engine/math/color.h"
#include "game/core/contexts/game_context.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "wire/wallet/redeem_code.h"

namespace game {

class GameSettingsDialog;
class GraphicsSettingsDialog;
class AudioSettingsDialog;
class CreditsDialog;
class RedeemCodeDialog;

/// The menu of the settings. Its pages open over it.
class SettingsDialog final : public BaseDialogWithGameContext {
public:
    void OpenGameSettingsDialog() { OpenPage<GameSettingsDialog>(); }
    void OpenGraphicsSettings() { OpenPage<GraphicsSettingsDialog>(); }
    void OpenAudioSettings() { OpenPage<AudioSettingsDialog>(); }
    void OpenControlSettingsDialog();
    void OpenPromocodesDialog() { OpenPage<RedeemCodeDialog>(); }
    void OpenAbout() { OpenPage<CreditsDialog>(); }
    /// The menu makes way for the language screen, and comes back when that closes.
    void SelectLanguage();
    void Logout();
    void DeleteAccount();
    /// After three confirmations the menu closes, and two seconds later the run begins.
    void OpenBenchmarkAction();

private:
    template <class Page>
    void OpenPage() {
        UI().Open<Page>(WhenClosed(Bind(this, &SettingsDialog::TakeBackKey)));
    }
    /// Forgets every setting, the session among them, and quits.
    static void DoLogout();

    void TakeBackKey() { UI().SetActiveDialog(this); }
    static void BackToSettingsAction(std::shared_ptr<GameContext> context);
    Task<> TryingToDeleteAccount();
    Task<> LeaveClubAndDeleteAccount();
    Task<> StartBenchmark();
};

// All that these do is in their rows.
class GameSettingsDialog final : public BasePopUpDialog {};
class GraphicsSettingsDialog final : public BasePopUpDialog {};
class AudioSettingsDialog final : public BasePopUpDialog {
public:
    /// Whether the radio plays in the garage, from the next song on.
    void GarageMusicActive(bool on);
};

/// Who made the game. The vertical axis of the menus rolls the text, as fast as it is pushed.
class CreditsDialog final : public BasePopUpDialog {
public:
    float speed = 5; ///< units a second at a full push
    Ref<ScrollView> ScrollContent;

private:
    void Update() override;
};

/// The game speaks English only, so this shows the one choice.
class SelectLanguageDialog final : public BaseDialog {};

/// Sends a promotional code to the server, which grants what it is worth.
class RedeemCodeDialog final : public BasePopUpDialog {
public:
    Task<> CheckRedeemCode();
    void PastCode();

    Ref<TextField> inputField;
    Ref<UiText> statusText;

private:
    /// At most one check every five seconds, counted from the end of the last.
    Task<> CheckCodeAsync(std::string code);
    void RedeemCodeResult(const wire::RedeemCode& redeem);
    void ShowStatusMessage(std::string message, Color color);

    double nextCheck = 0;
};

} // namespace game
