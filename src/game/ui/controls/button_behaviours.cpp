/*
 * Keeps slider, toggle and button behaviour in components that stand on the same node as the
 * control they serve. SliderSmooth works per frame: Update reads the held menu axis, adds up the
 * time held, and moves the slider by a share that grows with that time, while OnMove handles
 * single steps. The two delayed buttons change a UI group when pressed and let a timer call the
 * method that restores it.
 */
#include "game/ui/controls/button_behaviours.h"

#include "engine/async/time.h"
#include "game/ui/controls/menu_axes.h"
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
    const Ref<MenuAxes> hub = MenuAxes::current;
    return IsVertical(*GetNode().GetComponent<Slider>()) ? hub->GetUIVerticalAxis() : hub->GetUIHorizontalAxis();
}

void SliderSmooth::Update() {
    const Slider& slider = *GetNode().GetComponent<Slider>();
    if (!MenuAxes::current || slider.HasWholeNumbers())
        return;
    // Taking the slider's step and leaving it 0 happens once; from then on OnMove applies that
    // step, so a key press isn't counted both as a step and as a hold.
    if (!ownKeyStep)
        ownKeyStep = std::exchange(GetNode().GetComponent<Slider>()->keyStep, 0);
    UpdateSliderValue(slider.IsSelected() ? HeldAxis() : 0);
}

void SliderSmooth::UpdateSliderValue(float axis) {
    // Letting go starts the growth over, so the next hold begins slowly again.
    if (axis == 0)
        return ResetHoldTime();
    CheckAndSetLastTime();
    SliderUpdate(axis);
}

void SliderSmooth::CheckAndSetLastTime() {
    holdTime += Time::Delta();
}

void SliderSmooth::ResetHoldTime() {
    holdTime = 0;
}

// The step grows with the time held: after a second, each frame moves it by one of `steps` parts of its range.
void SliderSmooth::SliderUpdate(float inputAxis) {
    Slider& slider = *GetNode().GetComponent<Slider>();
    const float along = IsReversed(slider) ? -inputAxis : inputAxis;
    // With a range of 0 to 10, 100 steps and half a second held, this frame adds 10 * 0.5 / 100 =
    // 0.05.
    slider.SetValue(slider.Value() + along * (slider.Max() - slider.Min()) * holdTime / steps);
}

void SliderSmooth::OnMove(Direction move) {
    // The keys are held and move it smoothly; anything else, such as a gamepad, steps it as it would any slider.
    Slider& slider = *GetNode().GetComponent<Slider>();
    // ownKeyStep is set only once Update has seen a hub, so testing it first keeps HeldAxis from
    // running before there is one.
    if (!ownKeyStep || HeldAxis() != 0 || !slider.IsInteractable())
        return;
    const float push = VectorOf(move)[IsVertical(slider) ? 1 : 0] * (IsReversed(slider) ? -1 : 1);
    slider.SetValue(slider.Value() + push * (slider.Max() - slider.Min()) * *ownKeyStep);
}

void QuarlenToggle::OnPressed() {
    isOn = !isOn;
    onClick.Raise(isOn);
    // The picture follows the listeners and reads isOn again, so it also shows a change that a
    // listener made to it.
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
    // Set after HideGroup, so that this faint alpha is the one that stays.
    canvasPanel->alpha = 0.05f;
}

void PushDelayButton::EnableButton() {
    ShowGroup(canvasPanel);
}

} // namespace game
