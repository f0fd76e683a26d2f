/*
 * Runs the menu of the tuning studio and the ways in and out of it. OnOpen lists the active
 * sections, fills the shop cart and sets up the camera and the studio selector; a chosen section
 * then closes the menu and opens its own screen. Whether the car has changed decides if the player
 * sees the way back or the shop.
 */
#include "game/tuning/screens/tuning_dialog.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/garage/garage_studios_controller.h"
#include "game/garage/screens/button_select_studio.h"
#include "game/tuning/screens/clone_projects_dialog.h"
#include "game/tuning/screens/shop_dialog.h"
#include "game/ui/theme/theme.h"
#include "game/vehicle/stored_cars.h"
#include "game/world/cameras/garage_camera_manager.h"

namespace game {

void BaseTuningDialog::BackToTuning() {
    // Copied before Close, so that the menu opens on the same context whatever closing does to
    // this dialog.
    const auto context = ctx;
    Close();
    UI().Open<TuningDialog>(context);
}

void TuningMenuItemView::Init(TuningDialog& owner, const TuningMenuItem& entry) {
    dialog = owner;
    item = entry;
    GetNode().name = item.tuningName;
    label->SetText(item.tuningName);
    icon->sprite = theme::SpriteOf(item.icon);
}

void TuningMenuItemView::Select() {
    if (dialog)
        dialog->SelectTuningItem(item);
}

void TuningDialog::OnOpen() {
    content->DestroyChildren();
    Ref<TuningMenuItemView> first;
    for (const TuningMenuItem& item : TuningSection::All()) {
        if (!item.isActive)
            continue;
        TuningMenuItemView& row = templateItemView.Create(*content);
        row.Init(*this, item);
        // The first active section, which may not be the first in the list, becomes the selected
        // one.
        if (!first)
            first = row;
    }
    if (first)
        first->button->Select();

    ctx->FillShopCart();
    CarIsHidden = ctx->CurrentVehicleData->tuning->isHidden;
    hideSocialCheckbox->SetOnSilently(CarIsHidden);
    ShopButtonUpdate();

    if (const auto camera = ctx->GarageCamera) {
        camera->EnableCameraOrbit();
        camera->SetCameraGaragePreset();
    }
    // The selector is given a function and not a value, so it can ask again after the studio has
    // changed.
    if (const auto studios = ctx->GarageStudios)
        selectStudioWidget->Init([studios]() -> const SceneEnvironmentData& { return studios->CurrentEnvironment(); },
                                 Bind(this, &TuningDialog::OnStudioSelected));
}

void TuningDialog::OnStudioSelected() {
    ctx->GarageStudios->NextTuningStudio();
}

void TuningDialog::SelectTuningItem(const TuningMenuItem& item) {
    // A section without an opener ignores the click.
    if (item.open)
        item.open(*this);
}

// Exactly one of the two buttons is active, so a changed car can leave only through the shop.
void TuningDialog::ShopButtonUpdate() {
    const bool dirty = ctx->IsVehicleDirty();
    buttonShop->SetActive(dirty);
    backButton->SetActive(!dirty);
}

void TuningDialog::HideCarFromOtherUsers() {
    CarIsHidden = hideSocialCheckbox->IsOn();
    ctx->CurrentVehicleData->tuning->isHidden = CarIsHidden;
    ctx->CheckPrivacyAndTradeCar();
    // The privacy flag is part of the build, so changing it can change which button applies.
    ShopButtonUpdate();
}

void TuningDialog::SaveBuild() {
    SettingsAssistant::SaveCarBuild(ctx->CurrentVin.ToString(), *ctx->CurrentVehicleData->tuning);
    ShowMessage("Build saved! You can load it only on this device.");
}

void TuningDialog::OpenCloningDialog() {
    OpenDialog<CloneProjectsDialog>(true);
}

void TuningDialog::OpenShop() {
    OpenDialog<ShopDialog>(false);
}

void TuningDialog::BackButtonActions() {
    if (!ctx->IsVehicleDirty()) {
        Close();
        return ctx->GoToGarage();
    }
    // The back action leads to the shop as well while there are changes.
    OpenShop();
}

void TuningDialog::BackToTuning() {
    UI().Open<TuningDialog>(ctx);
}

} // namespace game
