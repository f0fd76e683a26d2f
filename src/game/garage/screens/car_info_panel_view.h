#pragma once

#include "game/core/records/ids.h"
#include "game/ui/dialogs/dialog_bases.h"

namespace game {

/// The name of the car on show, and the number it is known by.
class CarInfoPanelView final : public Component {
public:
    static void Layout(CarInfoPanelView& panel);

    /// An empty name shows the model's.
    void Init(const std::string& carID, const VIN& vin, const std::string& vehicleName);
    void Show() const;
    void Hide() const;

    Ref<UiGroup> uiGroup;
    Ref<UiText> carShopIdText;
    Ref<UiText> garageIdText;
};

} // namespace game
