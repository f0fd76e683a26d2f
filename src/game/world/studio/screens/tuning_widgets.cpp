/*
 * Widgets for the tuning screens: toggles, a tag button, colour inputs, a slider row and a preview
 * turned by dragging. The toggles and the colour sliders store their new state, redraw from it and
 * then raise an event. The tag button and the colour panel report to a callback that Init hands
 * them, so Init comes before use. The preview owns a clone from Init until Hide, and the two are
 * meant to be called in pairs.
 */
#include "game/world/studio/screens/tuning_widgets.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/events/focus.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_group.h"
#include "game/ui/controls/color_picker_widget.h"
#include "game/world/cameras/garage_camera_manager.h"

namespace game {
namespace {

void ShowIfThere(const Ref<Node>& node, bool shown) {
    if (node)
        node->SetActive(shown);
}

} // namespace

// Raises the event even when the state was already the one asked for.
void LockPanelButton::Set(bool locked) {
    SetWithoutNotify(locked);
    OnChanged.Raise(isLock);
}

void LockPanelButton::SetWithoutNotify(bool locked) {
    isLock = locked;
    // The face that was clicked goes away: the selection moves on to the other.
    const Ref<Node> selected = Focus::Get().Selected();
    // Has to be read before the faces are switched, since hiding the selected one can affect the
    // selection.
    const bool hadFocus = selected && (selected == isLockImage || selected == isUnlockImage);
    ShowIfThere(isLockImage, isLock);
    ShowIfThere(isUnlockImage, !isLock);
    if (const Ref<Node> shown = isLock ? isLockImage : isUnlockImage; hadFocus && shown)
        Focus::Get().Select(shown);
    // The camera follows the lock on the silent path too; only the event is left out.
    if (GarageCameraManager::ins)
        GarageCameraManager::ins->ActivateOrbitCamera(!isLock);
}

// Also shows the button, whereas its counterpart leaves it visible and only stops the clicks.
void LockPanelButton::SetInteractible() {
    GetNode().SetActive(true);
    for (const Ref<engine::Button>& face : buttons)
        face->interactable = true;
}

void LockPanelButton::SetNotinteractible() {
    for (const Ref<engine::Button>& face : buttons)
        face->interactable = false;
}

void PanelWithCheckbox::Set(bool on) {
    SetWithoutNotify(on);
    OnChanged.Raise(isOn);
}

void PanelWithCheckbox::SetWithoutNotify(bool on) {
    isOn = on;
    ShowIfThere(isOnImage, isOn);
    ShowIfThere(isOffImage, !isOn);
}

void ButtonTagAccessories::Init(std::shared_ptr<const StringVariable> newTag,
                                std::function<void(const StringVariable&)> onSelect) {
    // A rejected tag leaves the label, the tag and the callback as they were.
    if (!newTag || newTag->value.empty())
        return;
    tag = std::move(newTag);
    label->SetText(tag->value);
    onSelectCallback = std::move(onSelect);
}

void ButtonTagAccessories::SetSelected() {
    // The callback is stored together with a tag that is not null, so testing it covers the tag as
    // well.
    if (onSelectCallback)
        onSelectCallback(*tag);
}

void ButtonTagAccessories::SelectWithoutNotify() {
    if (button)
        button->Select();
    // The callback does run here.
    SetSelected();
}

void ColorPanel::Init(Callback<Color> onColorChanged) {
    onColorChangedCallback = std::move(onColorChanged);
    colorPickerWidget->SetActiveColorpicker(true);
    colorPickerWidget->Hide();
}

void ColorPanel::Click() {
    colorPickerWidget->Show(nullptr);
}

void ColorPanel::OnColorChanged(Color color) {
    imgColor->color = color;
    if (onColorChangedCallback)
        onColorChangedCallback(color);
}

void ColorPanel::SetColorWithoutNotify(Color color) {
    colorPickerWidget->SetColorWithoutNotify(color);
}

void ColorPanel::OnEnable() {
    // Subscribed only while enabled; OnDisable passes an equal binding to take it off again, so
    // the two must stay alike.
    if (colorPickerWidget)
        colorPickerWidget->onValueChanged.Subscribe(Bind(this, &ColorPanel::OnColorChanged));
}

void ColorPanel::OnDisable() {
    if (colorPickerWidget)
        colorPickerWidget->onValueChanged.Unsubscribe(Bind(this, &ColorPanel::OnColorChanged));
}

Vec4 ColorSlidersPanel::FromColor(Color color) {
    const Hsv hsv = color.ToHsv();
    return {hsv.h, hsv.s, hsv.v, color.a};
}

void ColorSlidersPanel::SetHue(float hue) {
    CurrentColorHSB.x = hue;
    ApplyColor();
}

void ColorSlidersPanel::SetSaturation(float saturation) {
    CurrentColorHSB.y = saturation;
    ApplyColor();
}

void ColorSlidersPanel::SetBrightnes(float brightness) {
    CurrentColorHSB.z = brightness;
    ApplyColor();
}

// CurrentColorHSB is the source and CurrentColor is derived from it. That keeps the hue through
// black: with hue 0.6, brightness can go to 0 and back to 0.5, and the hue is still 0.6.
void ColorSlidersPanel::ApplyColor() {
    CurrentColor = Color::FromHsv({CurrentColorHSB.x, CurrentColorHSB.y, CurrentColorHSB.z}, CurrentColorHSB.w);
    if (huePreview)
        huePreview->color = GetOnlyCurrentColorWitoutBrightnes();
    OnChangeColor.Raise(CurrentColor);
}

void ColorSlidersPanel::UpdateSliders(Color color) {
    CurrentColorHSB = FromColor(color);
    // Moving a slider can call back into the setters, so the targets come from a copy that those
    // calls cannot change.
    const Vec4 target = CurrentColorHSB;
    _sliderHue->SetValue(target.x);
    _sliderBrightnes->SetValue(target.z);
    _sliderSaturation->SetValue(target.y);
}

Color ColorSlidersPanel::GetOnlyCurrentColorWitoutBrightnes() const {
    return Color::FromHsv({CurrentColor.ToHsv().h, 1, 1});
}

void ParamNameAndSliderValueWidget::Init(const std::string& paramName, float value, float maxVal, float minVal) {
    // The range goes first, so that a value such as 50 is not held to an earlier range of 0 to 1.
    // Both calls are silent, as this is only a display.
    slider->SetRangeSilently(minVal, maxVal);
    slider->SetValueSilently(value);
    paramNameText->SetText(paramName);
    paramValueText->SetText(fmt::format("{}", value));
}

void Rotate3DObjectViewWidget::Init(const Node& rotationObject, Action onDisable) {
    onDisableAction = std::move(onDisable);
    GetNode().SetActive(true);
    Node& copy = rotationObject.Clone(content);
    // Clears the placement copied from the original, so the clone sits at the origin of content,
    // upright and at scale 1.
    copy.SetLocalPosition({});
    copy.SetLocalRotation(Quat());
    copy.SetLocalScale(Vec3(1));
    objectForRotate = copy;
}

void Rotate3DObjectViewWidget::Hide() {
    if (objectForRotate)
        objectForRotate->Destroy();
    objectForRotate = {};
    // The action is taken out before it runs, so a second Hide, even from inside the action, does
    // not run it again.
    if (const Action action = std::exchange(onDisableAction, {}))
        action();
    GetNode().SetActive(false);
}

void Rotate3DObjectViewWidget::OnPointerDown(const PointerEvent& event) {
    isDragging = true;
    lastMousePosition = event.position;
}

void Rotate3DObjectViewWidget::OnDrag(const PointerEvent& event) {
    if (!isDragging || !objectForRotate)
        return;
    // Pixels with y up, so dragging up tips the top away.
    const Vec2 moved = event.position - lastMousePosition;
    Node& shown = *objectForRotate;
    // Multiplying from the left turns the object about the world's axes, however it is already
    // turned. Dragging 90 pixels to the right gives -45 degrees about up.
    shown.SetRotation(AngleAxis(moved.y * sensetivity, axis::right) * AngleAxis(-moved.x * sensetivity, axis::up) *
                      shown.Rotation());
    // Each event then adds only the movement since the one before.
    lastMousePosition = event.position;
}

} // namespace game
