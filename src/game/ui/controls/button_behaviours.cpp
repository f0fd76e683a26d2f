#include "game/ui/controls/button_behaviours.h"

#include "engine/async/time.h"
#include "game/input/hub/main_input_manager.h"
#include "game/ui/helpers/ui_helpers.h"

namespace game {

namespace {

bool IsVertical(const Slider& slider) {
    const SliderDirection direction = slider.GetDirection();
    return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
}

bool IsReversed(const Slider& slider) {
    const SliderDirection direction = slider.GetDirection();
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

} // namespace

float SliderSmooth::HeldAxis() const {
    const Ref<MainInputManager> hub = MainInputManager::ins;
    return IsVertical(*GetNode().GetComponent<Slider>()) ? hub->GetUIVerticalAxis() : hub->GetUIHorizontalAxis();
}

void SliderSmooth::Update() {
    Slider& slider = *GetNode().GetComponent<Slider>();
    if (!MainInputManager::ins || slider.HasWholeNumbers())
        return;
    if (!ownKeyStep)
        ownKeyStep = std::exchange(slider.keyStep, 0);

    const float held = HeldAxis();
    holdTime = held != 0 && slider.IsSelected() ? holdTime + Time::Delta() : 0;
    if (holdTime > 0)
        slider.SetValue(slider.Value() +
                        (IsReversed(slider) ? -held : held) * (slider.Max() - slider.Min()) * holdTime / steps);
}

void SliderSmooth::OnMove(Direction move) {
    // The keys are held and move it smoothly; anything else, such as a gamepad, steps it as it would any slider.
    Slider& slider = *GetNode().GetComponent<Slider>();
    if (!ownKeyStep || HeldAxis() != 0 || !slider.IsInteractable())
        return;
    const float push = VectorOf(move)[IsVertical(slider) ? 1 : 0] * (IsReversed(slider) ? -1 : 1);
    slider.SetValue(slider.Value() + push * (slider.Max() - slider.Min()) * *ownKeyStep);
}

void QuarlenToggle::OnPressed() {
    isOn = !isOn;
    onClick.Raise(isOn);
    toggleCheckImage->SetActive(isOn);
}

void DelayedButton::DeactivateButton() {
    canvasGroup->alpha = 0.4f;
    canvasGroup->blocksPointer = false;
    CallAfter(delayTime, Bind(this, &DelayedButton::ActivateButton));
}

void DelayedButton::ActivateButton() {
    canvasGroup->alpha = 1;
    canvasGroup->blocksPointer = true;
}

void PushDelayButton::DisableButton() {
    CallAfter(delayToPushAgain, Bind(this, &PushDelayButton::EnableButton));
    HideGroup(canvasPanel);
    canvasPanel->alpha = 0.05f;
}

void PushDelayButton::EnableButton() {
    ShowGroup(canvasPanel);
}

} // namespace game
