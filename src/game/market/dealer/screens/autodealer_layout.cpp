#include "game/market/dealer/screens/autodealer_dialog.h"
#include "game/market/dealer/screens/discount_price_widget.h"
#include "game/tuning/screens/vehicle_equipment_settings_widget.h"
#include "game/social/profiles/screens/player_panels.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/world/cameras/camera_touch_pad.h"

namespace game::kit {
namespace {

using Dealer = AutodealerDialog;

void LayoutRow(BaseScrollItemView& row) {
    Build(row, Button("Car", Icon::DirectionsCar).Styled(Emphasis::Overlay).Into(row.titleText)
                   .OnClick(&BaseScrollItemView::Select));
}

void LayoutList(BaseScrollPanel& list) {
    list.templateItem = &LayoutRow;
    Build(list, HorizontalList().ContentInto(list.content));
}

Element Filters(Dealer& dialog) {
    return Panel({
        TextField("Enter vehicle name...", Icon::Search).Into(dialog.inputVehicle).OnChange(&Dealer::FindCarByName),
        Field("Year", Dropdown({"All", "1900-19", "1920s", "1930s", "1940s", "1950s", "1960s", "1970s", "1980s", "1990s",
                                "2000-20"}).Named("Years").Into(dialog.dropdownYear)).OnChange(&Dealer::SetYear),
        Field("Type", Dropdown().Named("Types").Into(dialog.dropdownVehicleType)).OnChange(&Dealer::SetType),
        Field("Brand", Dropdown().Named("Brands").Into(dialog.dropdownVehicleBrand)).OnChange(&Dealer::SetBrand),
        Button("Clear filters", Icon::RestartAlt).OnClick(&Dealer::ClearFilters),
    }).Width(size::panel).Inactive().Into(dialog.filterPanel);
}

Element Offer(Dealer& dialog) {
    return Row({
        Column({
            Heading().Into(dialog.vehicleName),
            Row({
                Caption().OneLine().Into(dialog.vehicleCountText),
                Picture().Size(size::icon * 1.5f, size::icon).Into(dialog.imageVehicleCountryFlag),
                Caption().OneLine().Into(dialog.vehicleBrandText),
                Badge("Convertible").Into(dialog.convertible), Badge("Dancing bed").Into(dialog.bedDancer),
            }),
        }).Gap(space::none).Grow(),
        Row({
            Button("", theme::goldIcon).Named("Buy with gold").MinWidth(size::tile)
                .Add(Widget(&DiscountPriceWidget::Layout).Into(dialog.goldDiscountPriceWidget))
                .OnClick(&Dealer::AskToBuy, CurrencyType::GOLD_CURRENCY_ITEM_ID),
            Button("Money", theme::moneyIcon).Named("Buy").Primary().Width(size::tile).Into(dialog.moneyCost).Into(dialog.buyButton)
                .OnClick(&Dealer::AskToBuy, CurrencyType::MONEY_CURRENCY_ITEM_ID),
        }).Into(dialog.carBuyPanel),
        Label("Not for sale right now").Muted().Into(dialog.cantBuyThisCarNow),
    }).Padding(space::loose, space::normal).Background(color::panel).Width(size::widePopUp).AlignSelf(Align::Center)
        .Inactive().Into(dialog.layoutVehicleInfo);
}

void Layout(Dealer& dialog) {
    ScenePage(dialog, "Dealer", {
        Column({
            Offer(dialog),
            Panel({Message("Cars with this parameters not found")}).AlignSelf(Align::Center).Into(dialog.errorTooltip),
            Widget(&LayoutList).AlignSelf(Align::Center).Into(dialog.carShopScrollPanel)
                .On(&BaseScrollPanel::onSelectEvent, &Dealer::OnSelectCarIndex)
                .On(&BaseScrollPanel::onSubmitEvent, &Dealer::SelectBuyButton),
        }).At(Anchor::BottomEdge),
        Filters(dialog).At(Anchor::TopRight),
        Widget(&VehicleEquipmentSettingsWidget::Layout).At(Anchor::Left, {space::screenEdge, 0})
            .Into(dialog.equipmentWidget),
    }, {
        Badge("Filtered").Into(dialog.filterBadge),
        Button("Filters", Icon::FilterList).Styled(Emphasis::Overlay).OnClick(&Dealer::ToggleFilters),
        Widget(&CurrencyPanel::Layout),
    });
    AddTouchPad(dialog);
}

const DialogTemplate<Dealer> registration(&Layout);

} // namespace
} // namespace game::kit
