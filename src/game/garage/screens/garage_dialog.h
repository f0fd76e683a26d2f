#pragma once

#include "game/garage/my_garage_context.h"
#include "game/ui/dialogs/dialog_bases.h"

namespace game {

class ProfilePanel;

/// The hub: the player's car, and the way to everything else.
class GarageDialog final : public BaseDialogWithContext<MyGarageContext> {
public:
    void OnOpen(bool skipSpawnVehicle = false);
    bool HeedsBack() const override { return false; }

    void GoToMap();
    void OpenCarsList();
    void OpenCarShop();
    void OpenRenameVehicleDialog();
    void OpenSellCar();
    void OpenSettingsDialog();
    void OpenPhotoMode();
    void NextStudio() { ctx->myGarageStudios->NextStudio(); }
    void ToggleSwitches() { switchBox->SetActive(!switchBox->IsActive()); }

    Ref<ProfilePanel> profilePanel;
    Ref<Node> selectedCarPanel;
    Ref<UiText> carName;
    Ref<UiText> carDetails;
    Ref<Node> switchBox;

private:
    Task<> SpawnVehicle();
    void UpdateVehicleInfoPanel();
};

} // namespace game
