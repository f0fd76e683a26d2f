/*
 * Slides a strip of switches in and out by moving its x between `hiddenPos.x` and 0, and passes
 * the switches' actions on to the input manager or the driving dialog. `isInside` is true while
 * the strip is open or opening; it picks the direction of the next slide and decides whether the
 * buttons take input.
 */
#include "game/events/freeride/screens/car_menu_game_panel.h"

#include "engine/async/tween/tween.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/events/freeride/screens/gameplay_control_dialog.h"
#include "game/input/hub/main_input_manager.h"
#include "game/input/on_screen/buttons/ui_input_button_touch_handler.h"
#include "game/input/on_screen/buttons/ui_input_indicator_button_colored.h"

namespace game {

void CarMenuGamePanel::OnEnable() {
    inputManager = MainInputManager::ins;
    espIndicatorButton->OnChanged.Subscribe(Bind(this, &CarMenuGamePanel::EspEnabled));
    UiRect& rect = *content->GetComponent<UiRect>();
    rect.SetAnchoredPosition({hiddenPos.x, rect.AnchoredPosition().y});
    SetInteractable(isInside);
}

void CarMenuGamePanel::OnDisable() {
    if (espIndicatorButton)
        espIndicatorButton->OnChanged.Unsubscribe(Bind(this, &CarMenuGamePanel::EspEnabled));
}

void CarMenuGamePanel::OpenCloseGamePanel() {
    // A second tap while it slides turns it round from where it is.
    KillTweens(isInside ? "showAnim" : "hideAnim");
    UiRect& rect = *content->GetComponent<UiRect>();
    // Starts from the x of the moment, so a slide cut short goes back without a jump. From closed
    // with `hiddenPos.x` at 390, x runs from 390 to 0; y is kept as the layout set it.
    TweenValue(
        rect, [&rect] { return rect.AnchoredPosition().x; },
        [&rect](float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); }, isInside ? hiddenPos.x : 0,
        animationSeconds)
        .SetId(isInside ? "hideAnim" : "showAnim");
    // Turns over as the slide starts, not when it ends: `IsOpen` tells where the strip is heading,
    // and a closing strip stops taking input at once.
    isInside = !isInside;
    SetInteractable(isInside);
}

void CarMenuGamePanel::EspEnabled(bool on) const {
    inputManager->EspEnableDisable(on);
}

void CarMenuGamePanel::EnableLights() const {
    inputManager->EnableLight();
}

void CarMenuGamePanel::EmergencyLight() const {
    inputManager->EmergencyLigh();
}

void CarMenuGamePanel::PauseMenu() const {
    gameplayControlDialog->Pause();
}

void CarMenuGamePanel::SetNeonInteractible(bool interactable) const {
    neonLightsEnable->SetButtonInteractible(interactable);
}

void CarMenuGamePanel::SetInteractable(bool interactable) const {
    contentCanvasGroup->interactable = interactable;
    contentCanvasGroup->blocksPointer = interactable;
}

} // namespace game
