/*
 * Carries an on-screen control's place and size between its rectangle and the stored settings.
 * Enabling applies the stored layout; a control in play then shows or hides itself, while an
 * editor copy stays visible and becomes draggable and selectable. Edits change only the rectangle
 * until SaveButtonPosAndSize stores them, but the on/off switch is stored at once.
 */
#include "game/input/layout/button_pos_saver.h"

#include "engine/base/log.h"
#include "game/input/layout/button_pos_size_controller.h"
#include "game/input/layout/flexible_draggable_object.h"

namespace game {
namespace {

// Keeps a switched-off control faintly visible in the editor, where it can still be arranged.
constexpr float switchedOffAlpha = 0.3f;

} // namespace

void ButtonPosSaver::LoadButtonPos() const {
    if (const std::optional<UIButtonSizeAndPos> stored = SettingsAssistant::GetUIButtonPos(buttonType))
        Apply(*stored);
}

void ButtonPosSaver::SaveButtonPosAndSize() const {
    LogInfo("Save pos rect :{}", GetNode().name);
    SettingsAssistant::SetUIButtonPos(buttonType, Layout());
}

void ButtonPosSaver::SetActive(bool active) const {
    SettingsAssistant::SetActiveUIButton(buttonType, active);
    Dim(active);
}

void ButtonPosSaver::SetupSize(float factor) const {
    Apply({Layout().pos, Layout().size * factor});
}

void ButtonPosSaver::SetDefaultPosAndSize() const {
    Apply(authored);
}

void ButtonPosSaver::Awake() {
    // Must be read before LoadButtonPos changes the rectangle, or the defaults would be the
    // player's own layout.
    authored = Layout();
}

void ButtonPosSaver::OnEnable() {
    LoadButtonPos();
    const bool shown = SettingsAssistant::GetActiveUIButton(buttonType);
    if (!isSaver) {
        GetNode().SetActive(shown);
        return;
    }

    if (toggleOnOff) {
        // Set silently and before subscribing, so that showing the stored state does not store it
        // again.
        toggleOnOff->SetOnSilently(shown);
        toggleOnOff->onValueChanged.Subscribe(Bind(this, &ButtonPosSaver::SetActive));
        Dim(shown);
    }
    GetNode().GetOrAddComponent<FlexibleDraggableObject>().target = GetNode();
}

void ButtonPosSaver::OnDisable() {
    if (toggleOnOff)
        toggleOnOff->onValueChanged.UnsubscribeAll(*this);
}

void ButtonPosSaver::OnPointerDown(const PointerEvent&) {
    // The press only marks this copy as selected; the controller does the resizing.
    if (isSaver && controller)
        controller->selectedButton = this;
}

UIButtonSizeAndPos ButtonPosSaver::Layout() const {
    const UiRect& rect = UiRect::Of(*this);
    return {rect.AnchoredPosition(), rect.SizeDelta()};
}

void ButtonPosSaver::Apply(const UIButtonSizeAndPos& layout) const {
    UiRect& rect = UiRect::Of(*this);
    rect.SetSizeDelta(layout.size);
    rect.SetAnchoredPosition(layout.pos);
}

void ButtonPosSaver::Dim(bool active) const {
    if (canvas)
        canvas->alpha = active ? 1 : switchedOffAlpha;
}

} // namespace game
