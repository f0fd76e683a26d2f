/*
 * Builds the controls of the sign-in screen and ties them to `MainMenuDialog`: `Into` fills its
 * references and `OnClick` names its handlers. The four panels share one column, and the dialog
 * decides at run time which of them is seen.
 */
#include "game/app/login/main_menu_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/status/version_text.h"

namespace game::kit {
namespace {

Element Waiting(std::string text) {
    return Row({Spinner(size::icon), Label(std::move(text))}).Justify(Align::Center).Height(size::control);
}

void Layout(MainMenuDialog& dialog) {
    // The dialog uses its six references without a null check, so each needs its `Into` here. The
    // exit button and the version stand outside the four panels and therefore stay through every
    // step of the sign-in.
    TitleScreen(dialog, "Curbhop", "LOW  ·  SLOW  ·  AIRBORNE", {
        Column({
            Column({
                Button("Play", Icon::PlayArrow).Primary().Focused().OnClick(&MainMenuDialog::SingInWithDeviceID),
                Button("Sign in with Apple", Icon::Login).Styled(Emphasis::Overlay)
                    .Into(dialog.buttonSignInWithApple).OnClick(&MainMenuDialog::OnSignInWithApple),
                Button("Sign in with Google", Icon::Login).Styled(Emphasis::Overlay)
                    .Into(dialog.buttonSignInWithGoogle).OnClick(&MainMenuDialog::GoogleLogin),
            }).Into(dialog.signInButtons),
            Waiting("Welcome back...").Into(dialog.autoLoginPanel),
            Waiting("Signing in...").Into(dialog.layoutTryingToLogin),
            Panel({
                Message("You were away for a while."),
                Button("Continue", Icon::PlayArrow).Primary().OnClick(&MainMenuDialog::ReturnSessionAfterIdleTimeout),
            }).Into(dialog.idleTimeoutPop),
        }).Width(size::sidebar).At(Anchor::Bottom),
        Button("Exit game", Icon::PowerSettingsNew).Quiet().Muted().OnClick(&MainMenuDialog::ExitGame)
            .At(Anchor::BottomRight),
        Caption().With<VersionText>().OneLine().Ink(color::faint).At(Anchor::BottomLeft, {0, space::normal}),
    });
}

// Constructed during static initialization, which is how `Layout`, private to this file, is made
// known to the dialog system.
const DialogTemplate<MainMenuDialog> registration(&Layout);

} // namespace
} // namespace game::kit
