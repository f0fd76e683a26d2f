#pragma once

#include "game/core/profiles/profiles.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/dialogs/ui_base_widget.h"

namespace game {

class UIVehicleOwnersHistoryWidget;
struct VehicleData;

/// Another player's car in 3D on the garage spot, with its owner's card and the car's previous owners on request.
/// The player's own car comes back when it is hidden.
class UITradeViewVehicleWidget final : public UIBaseWidget {
public:
    static void Layout(UITradeViewVehicleWidget& widget);

    using UIBaseWidget::Init;
    /// `onBack` leads back to the page that opened it.
    void Init(VIN vin, std::shared_ptr<GameContext> gameContext, Action onBack);
    /// Does nothing until the car's record has come.
    void ShowVehicleInfo();
    /// True when it closed the owners history, which it shows over the car.
    bool BackButtonActions();
    void Back();
    void Close();

    Ref<UiText> nicknameText;
    Ref<UiText> clubText;
    Ref<UiImage> avatarImage;
    Ref<Node> loadingPanel;
    Ref<UIVehicleOwnersHistoryWidget> ownersHistoryWidget;

private:
    Task<> ShowCar(VIN vin, int load);
    Task<> LoadRecord(VIN vin, int load);
    Task<> ShowOwner(UID owner, int load);

    std::shared_ptr<GameContext> ctx;
    std::shared_ptr<VehicleData> vehicleData;
    Action onBack;
    int loads = 0;
};

} // namespace game
