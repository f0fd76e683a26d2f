#pragma once

#include "game/garage/my_garage_context.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "wire/trade/trade_lot.h"

namespace game {

class AchievementViewer;
class ButtonSelectStudio;
class CarInfoPanelView;
class InTradeViewWidget;
class NotificationIconWidget;
class ProfilePanel;
class UINotificationsCenterWidget;
class UIVehicleLikedByWidget;
class VehicleLikesWidget;

/// The hub: the player's car, and the way to everything else.
class GarageDialog final : public BaseDialogWithContext<MyGarageContext> {
public:
    /// Skipping the spawn keeps the car that stands there, and the decorated garage as it is.
    void OnOpen(bool skipSpawnVehicle = false);
    void OnFocus() override { UpdateProfilePanel(); }
    bool HeedsBack() const override { return false; }
    /// Closes the list of who liked the car; the hub itself stays.
    void BackButtonActions() override;

    void GoToMap();
    void OpenCarsList();
    void OpenCarShop();
    /// The players' car market.
    void OpenMarket();
    /// The market's view of one lot, such as that of the car on show.
    void OpenMarketAt(const wire::TradeLot& lot);
    /// Does nothing while no car stands on the place, and refuses a car that is on the market.
    void OpenTuningDialog();
    void OpenRenameVehicleDialog();
    /// Does nothing in an empty garage.
    void OpenSellCar();
    void OpenSettingsDialog();
    void OpenPhotoDialog();
    /// Only in the garage studio, which is where the decorated garage stands.
    void OpenGarageEditor();
    void OpenChat();
    void OpenParty();
    void OpenSocial();
    void OpenUserProfile();
    void OpenClubs();
    void ToggleSwitches() { switchBox->SetActive(!switchBox->IsActive()); }
    void ToggleNotifications();

    Ref<Node> sellCarButton;
    Ref<Node> selectedCarPanel;
    Ref<CarInfoPanelView> carInfoPanelView;
    Ref<InTradeViewWidget> inTradeViewWidget;
    Ref<UiText> carDetails;
    Ref<ProfilePanel> profilePanel;
    Ref<ButtonSelectStudio> selectStudioWidget;
    Ref<Node> switchBox;
    Ref<Node> decorateButton;
    Ref<AchievementViewer> achievementViewer;
    Ref<VehicleLikesWidget> vehicleLikesWidget;
    Ref<UIVehicleLikedByWidget> vehicleLikedByWidget;
    Ref<UINotificationsCenterWidget> notificationsCenter;
    Ref<NotificationIconWidget> notificationBadge;

protected:
    void OnShow() override { ReloadCustomizedGarage(); }
    /// The garage's check of the achievements ends after the hub has opened: what it unlocks shows when it does.
    void Update() override;

private:
    /// Once the wallet has been read again: the level may have risen in the city.
    Task<> CelebrateLevelUp();
    /// Gives way to a full screen, and comes back anew when it closes: the car is brought out again.
    template <class T, class... Args>
    void OpenDialog(Args&&... args) {
        Close();
        UI().Open<T>(WhenClosed(Bind(this, &GarageDialog::Reopen)), std::forward<Args>(args)...);
    }
    /// The same for a screen of a feature that stands above the garage.
    template <class... Args>
    void OpenDialogByName(std::string_view type, Args&&... args) {
        Close();
        UI().OpenByName(type, WhenClosed(Bind(this, &GarageDialog::Reopen)), std::forward<Args>(args)...);
    }
    /// Gives way to a screen that goes on elsewhere, or brings the hub back itself.
    template <class T, class... Args>
    void OpenDialogWithoutBackAction(Args&&... args) {
        Close();
        UI().Open<T>(std::forward<Args>(args)...);
    }

    Task<> ReloadCustomizedGarage();
    Task<> SpawnVehicle();
    void UpdateVehicleInfoPanel();
    void UpdateProfilePanel();
    void OnStudioSelected();
    void UpdateDecorateButton();
    void Reopen();
    Task<> ShowLikedBy();

    bool skipSpawnVehicle = false;
};

} // namespace game
