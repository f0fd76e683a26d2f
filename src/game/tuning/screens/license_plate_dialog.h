#pragma once

#include "game/tuning/screens/base_tuning_dialog.h"
#include "game/tuning/screens/placing_tools.h"

namespace game {

class LicensePlatesTuner;

/// One plate's line on the plate screen: whether it is shown, and the button that puts the gizmo on it.
class EnableDisableLicensePlateWidget final : public Component {
public:
    static void Layout(EnableDisableLicensePlateWidget& row);

    void Init(int plateIndex, bool enabled, Callback<int> onSelected, Callback<int, bool> onActive);
    /// The show/hide button.
    void EnableDisable();
    /// The place button.
    void SelectedNumber();
    void OnSelect() { selctor->SetOnSilently(true); }
    void OnDeselect() { selctor->SetOnSilently(false); }

    Ref<UiText> plateNameText;
    Ref<UiText> enableDisableText;
    Ref<engine::Toggle> selctor;
    int numberIndex = 0;
    bool isEnabled = true;

private:
    void ShowState();

    Callback<int> OnSelected;
    Callback<int, bool> OnActive;
};

/// The car's plates: their text, their style, which are shown, and where they sit, placed with the gizmo. Text,
/// style and shown plates reach the build at once; the poses when the player leaves.
class LicensePlateDialog final : public BaseTuningDialog {
public:
    static constexpr int maxTextLength = 8;

    void OnOpen();
    void BackButtonActions() override;

    void UpdateLicenseNumberText(const std::string& value);
    void SelectedItem(int option);
    void OnAnyNumberSelected(int index);
    void OnEnabledOrDisabledPlate(int index, bool isEnabled);
    void SaveTransformsPositions();
    void DeletePrimitiveAndRemoveTarget();

    Ref<engine::TextField> inputFieldLicensePlateText;
    Ref<engine::Dropdown> materialDropdown;
    Ref<Node> editPanel;
    std::array<Ref<EnableDisableLicensePlateWidget>, 2> plates;
    PlacingTools placing;
    int selectedIndex = -1;

private:
    std::shared_ptr<UndoRedoSystem> undoRedoSystem;
    std::shared_ptr<LicensePlatesTuner> tuner;
};

} // namespace game
