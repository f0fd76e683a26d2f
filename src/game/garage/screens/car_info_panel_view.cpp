/*
 * Shows a car's name above its VIN: Init reveals the group and fills both texts, and Hide puts the
 * group away without clearing them.
 */
#include "game/garage/screens/car_info_panel_view.h"

#include "engine/ui/graphics/ui_text.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/helpers/ui_helpers.h"
#include "game/ui/kit/kit.h"

namespace game {

void CarInfoPanelView::Layout(CarInfoPanelView& panel) {
    using namespace kit;
    // Starts hidden, so the empty texts do not show before the first Init.
    Build(panel, Column({Heading().Literal().OneLine().Into(panel.carShopIdText),
                         Caption().Literal().Muted().OneLine().Into(panel.garageIdText)})
                     .Gap(space::none)
                     .Hidden()
                     .Into(panel.uiGroup));
}

void CarInfoPanelView::Init(const std::string& carID, const VIN& vin, const std::string& vehicleName) {
    Show();
    // The model's id goes along because the name may be empty, as it is for a car without a line
    // in the list.
    carShopIdText->SetText(Formatters::FormatVehicleName(carID, vehicleName));
    garageIdText->SetText(vin.ToString());
}

void CarInfoPanelView::Show() const {
    ShowGroup(uiGroup);
}

void CarInfoPanelView::Hide() const {
    HideGroup(uiGroup);
}

} // namespace game
