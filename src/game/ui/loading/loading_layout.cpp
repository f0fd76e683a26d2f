/*
 * Builds the same splash for the loading dialog and the loading screen, and registers both layouts
 * through constants at namespace scope.
 */
#include "game/ui/loading/loading_dialog.h"
#include "game/ui/loading/loading_screen.h"
#include "game/ui/dialogs/dialog_template.h"

namespace game::kit {
namespace {

// The label starts with the default message, and the reference handed in lets the owner change it
// later.
void LoadingSplash(Component& owner, Ref<UiText>& message) {
    Splash(owner, {
        Logo("Curbhop").At(Anchor::Center, {0, space::wide}),
        Column({
            Spinner(size::smallControl).AlignSelf(Align::Center),
            Text(GameContext::defaultLoadingMessage).Into(message).Muted().Centered(),
        }).Gap(space::loose).Width(size::widePopUp).At(Anchor::Bottom, {0, space::wide}),
    });
}

void Layout(LoadingDialog& dialog) {
    dialog.animationDuration = 0;
    LoadingSplash(dialog, dialog.messageText);
    Raise(dialog, theme::order::loading);
}

void Layout(LoadingScreen& screen) {
    LoadingSplash(screen, screen.loadingText);
}

const DialogTemplate<LoadingDialog> dialogRegistration(&Layout);
// LoadingScreen::Create instantiates the template by this name, so the two strings must stay
// equal.
const Template screenRegistration("UI/LoadingScreen", LaidOut<LoadingScreen>(&Layout));

} // namespace
} // namespace game::kit
