#include "game/ui/controls/button_behaviours.h"

#include "engine/async/time.h"
#include "game/input/hub/main_input_manager.h"
#include "game/ui/helpers/ui_helpers.h"

namespace game {

void SliderSmooth::Update() {
    Slider& slider = *GetNode().GetComponent<Slider>();
    const Ref<MainInputManager> hub = MainInputManager::ins;
    if (!hub || slider.HasWholeNumbers())
        return;
    slider.keyStep = 0;

    const SliderDirection direction = slider.GetDirection();
    const bool isVertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool isReversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const float held = isVertical ? hub->GetUIVerticalAxis() : hub->GetUIHorizontalAxis();
    holdTime = held != 0 && slider.IsSelected() ? holdTime + Time::Delta() : 0;
    if (holdTime > 0)
        slider.SetValue(slider.Value() +
                        (isReversed ? -held : held) * (slider.Max() - slider.Min()) * holdTime / steps);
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
