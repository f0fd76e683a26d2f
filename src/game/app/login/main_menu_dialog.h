#pragma once

#include "game/core/contexts/game_context.h"
#include "game/ui/dialogs/dialog_bases.h"

namespace game {

/// The sign-in screen. It resumes the stored session if it can, and closes only once the player is signed in.
class MainMenuDialog final : public BaseDialogWithGameContext {
public:
    void OnOpen(bool afterIdleTimeout = false);
    bool HeedsBack() const override { return false; }

    void OnSignInWithApple();
    void GoogleLogin();
    void SingInWithDeviceID();
    void ReturnSessionAfterIdleTimeout();
    void ExitGame();

    // Only one of these four is shown at a time.
    Ref<Node> signInButtons;
    Ref<Node> autoLoginPanel;
    Ref<Node> layoutTryingToLogin;
    Ref<Node> idleTimeoutPop;

    Ref<Node> buttonSignInWithApple;
    Ref<Node> buttonSignInWithGoogle;

private:
    void ShowOnly(Ref<Node> panel);
    Task<> TryAutoLogin();
    /// Says no while another sign-in is under way.
    bool BeginSignIn();
    void OnLoginSuccess(const std::string& token);
    void OnLoginFailed();
};

} // namespace game
