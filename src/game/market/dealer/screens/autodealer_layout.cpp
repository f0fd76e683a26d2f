/*
 * Builds the dealer screen over the car scene and joins its parts to the dialog. Each Into hands
 * an element to a field of the dialog, or to a local that Layout needs again, and each OnClick or
 * OnChange names the dialog method that answers. Layout puts the page together from Offer, the row
 * of cars and Filters, and afterwards connects the parts that need one another. That second step
 * has to follow ScenePage, since it goes through references which the page fills.
 */
#include "game/market/dealer/screens/autodealer_dialog.h"
#include "game/market/dealer/screens/car_shop_scroll_panel.h"
#include "game/market/dealer/screens/vehicle_autodealer_filter_widget.h"
#include "game/market/dealer/screens/discount_price_widget.h"
#include "game/tuning/screens/vehicle_equipment_settings_widget.h"
#include "game/ui/widgets/player_panels.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/world/cameras/camera_touch_pad.h"

namespace game::kit {
namespace {

using Dealer = AutodealerDialog;

// The Done button gets no handler here. It goes out through back, and
// VehicleAutodealerFilterWidget::Wire subscribes to its click. With puts that widget on the panel
// itself, so dialog.filterWidget stands for the whole panel. The years are a fixed list, while the
// types and brands start without entries.
Element Filters(Dealer& dialog, Ref<engine::Button>& back) {
    return Panel({
        Row({
            Heading("Filters").Grow(),
            Button("Done", Icon::Check).Styled(Emphasis::Overlay).Into(back),
        }),
        TextField("Enter vehicle name...", Icon::Search).Into(dialog.inputVehicle).OnChange(&Dealer::FindCarByName),
        Field("Year", Dropdown({"All", "1900-19", "1920s", "1930s", "1940s", "1950s", "1960s", "1970s", "1980s", "1990s",
                                "2000-20"}).Named("Years").Into(dialog.dropdownYear)).OnChange(&Dealer::SetYear),
        Field("Type", Dropdown().Named("Types").Into(dialog.dropdownVehicleType)).OnChange(&Dealer::SetType),
        Field("Brand", Dropdown().Named("Brands").Into(dialog.dropdownVehicleBrand)).OnChange(&Dealer::SetBrand),
        Button("Clear filters", Icon::RestartAlt).OnClick(&Dealer::ClearFilters),
    }).Width(size::panel).With<VehicleAutodealerFilterWidget>().Into(dialog.filterWidget);
}

// Starts inactive, so no empty card shows before a car is chosen. The buy buttons and the "Not for
// sale right now" label are separate siblings, so that the dialog can switch between them. The
// money button fills two fields, moneyCost for its text and buyButton for the control, whereas the
// gold button has no text of its own and carries a DiscountPriceWidget for the price.
Element Offer(Dealer& dialog) {
    return Row({
        Column({
            Heading().Into(dialog.vehicleName),
            Row({
                Caption().OneLine().Into(dialog.vehicleCountText),
                Picture().Size(size::icon * 1.5f, size::icon).Into(dialog.imageVehicleCountryFlag),
                Caption().OneLine().Into(dialog.vehicleBrandText),
                Badge("Convertible").Into(dialog.Convertible), Badge("Dancing bed").Into(dialog.BedDancer),
            }),
        }).Gap(space::none).Grow(),
        Row({
            Button("", theme::goldIcon).Named("Buy with gold").MinWidth(size::tile)
                .Add(Widget(&DiscountPriceWidget::Layout).Into(dialog.goldDiscountPriceWidget))
                .OnClick(&Dealer::BuyCarForGold),
            Button("Money", theme::moneyIcon).Named("Buy").Primary().Width(size::tile).Into(dialog.moneyCost).Into(dialog.buyButton)
                .OnClick(&Dealer::BuyCarForMoney),
        }).Into(dialog.carBuyPanel),
        Label("Not for sale right now").Muted().Into(dialog.cantBuyThisCarNow),
    }).Padding(space::loose, space::normal).Background(color::panel).Width(size::widePopUp).AlignSelf(Align::Center)
        .Inactive().Into(dialog.layoutVehicleInfo);
}

void Layout(Dealer& dialog) {
    // These four are needed just long enough to be passed to Wire, which keeps its own references.
    Ref<engine::Button> show, back;
    Ref<Node> tools, currency;
    ScenePage(dialog, "Dealer", {
        Column({
            Offer(dialog),
            Panel({Message("Cars with this parameters not found")}).AlignSelf(Align::Center).Into(dialog.errorTooltip),
            Widget(&CarShopScrollPanel::Layout).AlignSelf(Align::Center).Into(dialog.carShopScrollPanel)
                .On(&BaseScrollPanel::onSelectEvent, &Dealer::OnSelectCarIndex),
        }).At(Anchor::BottomEdge),
        Filters(dialog, back).At(Anchor::TopRight),
        Widget(&VehicleEquipmentSettingsWidget::Layout).At(Anchor::TopLeft).Into(dialog.equipmentWidget),
    }, {
        Row({
            Badge("Filtered").Into(dialog.filterBadge),
            Button("Filters", Icon::FilterList).Styled(Emphasis::Overlay).Into(show),
        }).Into(tools),
        Widget(&CurrencyPanel::Layout).Into(currency),
    });
    AddTouchPad(dialog);
    // The list needs its way back to the dialog before a car is submitted, because
    // SelectBuyButtonWithDelay calls the dialog through this reference.
    dialog.carShopScrollPanel->dialog = dialog;
    dialog.filterWidget->Wire(show, back, tools, currency);
    // Has to come after Wire, because hiding the filters switches the tools and the wallet back on
    // through the references that Wire stores.
    dialog.filterWidget->HideFilterWidget();
}

// Constructing this constant at program start is what ties Layout to the dialog type; nothing here
// calls Layout directly.
const DialogTemplate<Dealer> registration(&Layout);

} // namespace
} // namespace game::kit
