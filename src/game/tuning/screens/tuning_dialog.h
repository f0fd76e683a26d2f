#pragma once

#include "game/tuning/screens/base_tuning_dialog.h"
#include "game/tuning/screens/tuning_sections.h"
#include "game/ui/kit/item_template.h"

namespace game {

class ButtonSelectStudio;
class TuningDialog;

/// One entry of the menu.
class TuningMenuItemView final : public Component {
public:
    static void Layout(TuningMenuItemView& row);

    void Init(TuningDialog& dialog, const TuningMenuItem& item);
    void Select();

    Ref<engine::Button> button;
    Ref<UiText> label;
    Ref<UiImage> icon;

private:
    Ref<TuningDialog> dialog;
    TuningMenuItem item;
};

/// The hub of the tuning studio: its sections, the privacy of the car, the studio, and the way out, which leads
/// through the shop when the car has changed.
class TuningDialog final : public BaseTuningDialog {
public:
    void OnOpen();
    void BackButtonActions() override;

    void SelectTuningItem(const TuningMenuItem& item);
    void ShopButtonUpdate();
    void HideCarFromOtherUsers();
    /// Keeps the build as it stands on this device, under the car's VIN; nothing is bought or sent.
    void SaveBuild();
    void OpenCloningDialog();
    void OpenShop();
    /// Opens this screen again.
    void BackToTuning();

    /// Closes this screen and opens a section's, which leads back here when it closes if `withCallback`.
    template <class T, class... Args>
    void OpenDialog(bool withCallback, Args&&... args) {
        const auto context = ctx;
        Close();
        if (withCallback)
            UI().Open<T>(WhenClosed(Bind(this, &TuningDialog::BackToTuning)), context, std::forward<Args>(args)...);
        else
            UI().Open<T>(context, std::forward<Args>(args)...);
    }
    /// What a section gives as its opener: its screen comes back here when it closes.
    template <class T>
    static void Returning(TuningDialog& dialog) {
        dialog.OpenDialog<T>(true);
    }
    /// For a section whose screen finds its own way back.
    template <class T>
    static void OneWay(TuningDialog& dialog) {
        dialog.OpenDialog<T>(false);
    }

    ItemTemplate<TuningMenuItemView> templateItemView;
    Ref<Node> content;
    Ref<Node> buttonShop;
    Ref<Node> backButton;
    Ref<engine::Toggle> hideSocialCheckbox;
    Ref<ButtonSelectStudio> selectStudioWidget;
    bool CarIsHidden = false;

private:
    void OnStudioSelected();
};

} // namespace game
