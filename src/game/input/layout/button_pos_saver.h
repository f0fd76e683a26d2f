#pragma once

#include "engine/ui/controls/toggle.h"
#include "engine/ui/ui_group.h"
#include "game/input/layout/stored_layout.h"

namespace game {

class ButtonPosSizeController;

/// Gives an on-screen control the place and size that the player chose for it, and hides it if it was switched off.
/// On the layout editor's copy of the control, it makes it draggable instead, and stores the outcome.
class ButtonPosSaver final : public Component, public PressHandler {
public:
    void LoadButtonPos() const;
    void SaveButtonPosAndSize() const;
    /// Stores at once whether the control is shown.
    void SetActive(bool active) const;
    void SetupSize(float factor) const;
    void SetDefaultPosAndSize() const;

    BravikGameUIButtons buttonType = BravikGameUIButtons::NONE;

    // For a copy in an editor.
    bool isSaver = false;
    Ref<ButtonPosSizeController> controller;
    Ref<Toggle> toggleOnOff; ///< optional
    Ref<UiGroup> canvas;     ///< optional; dimmed while the control is switched off

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override;

    UIButtonSizeAndPos Layout() const;
    void Apply(const UIButtonSizeAndPos& layout) const;
    void Dim(bool active) const;

    UIButtonSizeAndPos authored;
};

} // namespace game
