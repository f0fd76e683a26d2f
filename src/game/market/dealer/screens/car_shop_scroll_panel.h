#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "game/core/records/vehicles/shop_car_data.h"
#include "game/ui/lists/scroll_panel.h"

namespace game {

class AutodealerDialog;

/// The dealer's row of cars by name. Choosing one hands the selection on to the buy button.
class CarShopScrollPanel final : public BaseScrollPanel {
public:
    static void Layout(CarShopScrollPanel& list);

    /// Shows these, from the first on.
    void AdaptDataToScrollAndSet(const std::vector<ShopCarData>& cars);

    Ref<ScrollView> scroll;
    Ref<AutodealerDialog> dialog;

protected:
    void OnSubmit(int index) override;

private:
    Task<> SelectBuyButtonWithDelay();
};

} // namespace game
