/*
 * Runs the sign-in as a switch between four panels, where the panel on show is also the state.
 * Opening leads to the idle notice or to an automatic login, and a login that is impossible or
 * fails leads to the buttons. A button passes through `BeginSignIn` to its provider, which calls
 * back later: success stores the token and closes the dialog, failure brings the buttons back.
 */
#include "game/app/login/main_menu_dialog.h"

#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/focus_scope.h"
#include "game/api/session/auth_apple_provider_service.h"
#include "game/api/session/auth_provider_device_id_service.h"
#include "game/api/session/auth_provider_google_service_new.h"
#include "game/api/session/auth_service.h"

namespace game {

void MainMenuDialog::OnOpen(bool afterIdleTimeout) {
    // Settled before a panel is shown, since `ShowOnly` then looks for a control to focus.
    buttonSignInWithApple->SetActive(Services::Get<AuthAppleProviderService>()->IsSupported());
    buttonSignInWithGoogle->SetActive(Services::Get<AuthProviderGoogleServiceNew>()->IsSupported());
    if (afterIdleTimeout)
        ShowOnly(idleTimeoutPop);
    else
        TryAutoLogin();
}

void MainMenuDialog::ShowOnly(Ref<Node> panel) {
    for (const Ref<Node>& each : {signInButtons, autoLoginPanel, layoutTryingToLogin, idleTimeoutPop})
        each->SetActive(each == panel);
    // The two waiting panels hold just a spinner and a text, so there may be no control to select.
    if (const Ref<Selectable> first = FocusScope::FirstControl(*panel))
        first->Select();
}

Task<> MainMenuDialog::TryAutoLogin() {
    const auto authService = Services::Get<AuthService>();
    if (authService->IsAutoLoginPossible()) {
        ShowOnly(autoLoginPanel);
        // Gives the panel a frame to appear before the login starts.
        co_await NextFrame();
        if (co_await authService->AutoLogin())
            co_return Close();
    }
    // Reached when there is no session to resume and also when resuming it failed.
    ShowOnly(signInButtons);
}

void MainMenuDialog::ReturnSessionAfterIdleTimeout() {
    TryAutoLogin();
}

bool MainMenuDialog::BeginSignIn() {
    // The visible buttons serve as the lock. The first press hides them, so a second press, on the
    // same button or another, finds them inactive and starts nothing. `OnLoginFailed` shows them
    // again and so releases the lock.
    if (!signInButtons->IsActive())
        return false;
    ShowOnly(layoutTryingToLogin);
    return true;
}

void MainMenuDialog::OnSignInWithApple() {
    if (BeginSignIn())
        Services::Get<AuthAppleProviderService>()->LoginOrQuickLogin(Bind(this, &MainMenuDialog::OnLoginSuccess),
                                                                     Bind(this, &MainMenuDialog::OnLoginFailed));
}

void MainMenuDialog::GoogleLogin() {
    if (BeginSignIn())
        Services::Get<AuthProviderGoogleServiceNew>()->Login(Bind(this, &MainMenuDialog::OnLoginSuccess),
                                                             Bind(this, &MainMenuDialog::OnLoginFailed));
}

void MainMenuDialog::SingInWithDeviceID() {
    if (BeginSignIn())
        Services::Get<AuthProviderDeviceIDService>()->Login(Bind(this, &MainMenuDialog::OnLoginSuccess),
                                                            Bind(this, &MainMenuDialog::OnLoginFailed));
}

void MainMenuDialog::OnLoginSuccess(const std::string& token) {
    // Stored before the dialog closes, so that whatever follows the closing finds the token in
    // place.
    Services::Get<AuthService>()->SaveSessionToken(token);
    Close();
}

void MainMenuDialog::OnLoginFailed() {
    LogError("Login was not successful. Try later...");
    ShowOnly(signInButtons);
}

void MainMenuDialog::ExitGame() {
    Application::Get().Quit();
}

} // namespace game
