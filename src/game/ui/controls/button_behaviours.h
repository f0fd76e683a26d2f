#pragma once

#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/ui_group.h"
#include "game/prelude.h"

namespace game {

/// A slider that held keys move smoothly, and the faster the longer they are held. It stands beside one.
class SliderSmooth final : public Component, public MoveHandler {
public:
    float steps = 100; ///< after a second, each frame moves it by one of so many parts of its range

private:
    void Update() override;
    void OnMove(Direction move) override;
    float HeldAxis() const;
    // The steps of a frame while the slider is selected.
    void UpdateSliderValue(float axis);
    void CheckAndSetLastTime();
    void ResetHoldTime();
    void SliderUpdate(float inputAxis);

    float holdTime = 0;
    std::optional<float> ownKeyStep; ///< the slider's own, which it takes over
};

/// An on/off switch that is only a picture.
class QuarlenToggle final : public Component, public ClickHandler, public SubmitHandler {
public:
    void OnPressed();

    bool isOn = false; ///< setting it shows and announces nothing
    Ref<Node> toggleCheckImage;
    Event<bool> onClick;

private:
    void OnPointerClick(const PointerEvent&) override { OnPressed(); }
    void OnSubmit() override { OnPressed(); }
};

/// Dims a button for a while after it is pressed, and lets the pointer through it meanwhile.
class DelayedButton final : public Component, public ClickHandler, public SubmitHandler {
public:
    void DeactivateButton();
    void ActivateButton();

    Ref<UiGroup> canvasGroup;
    float delayTime = 5;

private:
    void OnPointerClick(const PointerEvent&) override { DeactivateButton(); }
    void OnSubmit() override { DeactivateButton(); }
};

/// The same, but all but hidden.
class PushDelayButton final : public Component, public ClickHandler, public SubmitHandler {
public:
    void EnableButton();

    Ref<UiGroup> canvasPanel;
    float delayToPushAgain = 5;

private:
    void OnPointerClick(const PointerEvent&) override { DisableButton(); }
    void OnSubmit() override { DisableButton(); }
    void DisableButton();
};

/// Asks for a bottom panel to be shown and hidden in turn.
class GetBottomButton final : public Component, public ClickHandler, public SubmitHandler {
public:
    bool isShowed = false;
    Event<bool> onShowBottom;

private:
    void OnPointerClick(const PointerEvent&) override { Flip(); }
    void OnSubmit() override { Flip(); }
    void Flip() { onShowBottom.Raise(isShowed = !isShowed); }
};

/// Shows a picture only while its control is selected.
class OnButtonSelectedSpriteActivator final : public Component, public SelectionHandler {
public:
    Ref<Graphic> img;

private:
    void OnSelect() override { img->SetEnabled(true); }
    void OnDeselect() override { img->SetEnabled(false); }
};

} // namespace game
