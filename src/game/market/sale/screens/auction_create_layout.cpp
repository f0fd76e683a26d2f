/*
 * Builds the widget tree of the dialog in which a player puts a car up for sale and ties it to the
 * dialog object. Two columns stand side by side: the car with its two message cards on the left,
 * the form with category, prices and duration on the right. Into stores a built widget in a dialog
 * field, while OnClick and OnChange route input to dialog methods, so prices, fees and end times
 * are worked out in the dialog and not here. The registration at the end hands the function to the
 * dialog template.
 */
#include "game/market/sale/screens/auction_create_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game::kit {
namespace {

// Dropping an Into here still compiles, but the dialog field it filled is then no longer set by
// this layout.
void Layout(AuctionCreateDialog& dialog) {
    using Self = AuctionCreateDialog;
    // The placeholder icon and the picture share one stack of fixed height, so swapping one for
    // the other does not move the name below. Both cards start inactive and take part in the
    // column once the dialog activates them through inTradeMSG or panelHowItWorks.
    Page(dialog, "Sell on the market", {
        Row({
            Column({
                Stack({
                    Symbol(Icon::DirectionsCar, size::largeIcon).Muted().At(Anchor::Center)
                        .Into(dialog.vehicleIconPlaceholder),
                    Picture().Fill(space::tight).Into(dialog.vehicleIcon),
                }).Height(size::card).Background(color::card),
                Title().OneLine().Into(dialog.vehicleName),
                Card({
                    Row({Symbol(Icon::Gavel).Accent(), Label("This car is on the market already").Grow()}),
                    Caption("Its lot runs until it ends or you cancel it."),
                    Button("See its lot", Icon::OpenInNew).OnClick(&Self::GoToTrade),
                }).Inactive().Into(dialog.inTradeMSG),
                Card({
                    Row({Symbol(Icon::Help).Accent(), Label("How it works").Grow(),
                         IconButton(Icon::Close, "Close the help").Quiet().OnClick(&Self::HideHowItWorksPanel)}),
                    Text("Players bid gold until the lot ends; the highest bid then buys the car. A buy-now price "
                         "lets one player take it at once. Buyers pay the market's fee on top of your price, and "
                         "your car stays off the road until the lot is over."),
                }).Inactive().Into(dialog.panelHowItWorks),
            }).Width(size::panel),
            Panel({
                Field("Category", Dropdown().Into(dialog.VehicleTypeDropDown).OnChange(&Self::OnVehicleTypeSelected)),
                Field("Lowest bid", TextField("Gold", theme::goldIcon).Named("LowestBid").Digits().Limit(10).Into(dialog.MinBidPrice)
                                        .OnChange(&Self::MinBidPriceForBuyerInputFieldEdit)),
                Row({Caption("A buyer pays").Grow(), Stat(theme::goldIcon).Into(dialog.MinBidPriceForBuyer)}),
                Field("Buy now", TextField("Gold", theme::goldIcon).Named("BuyNow").Digits().Limit(10)
                                                  .Into(dialog.BuyNowPrice)
                                                  .OnChange(&Self::BuyNowPriceForBuyerInputFieldEdit)),
                Row({Caption("A buyer pays").Grow(), Stat(theme::goldIcon).Into(dialog.BuyNowPriceForBuyer)}),
                Field("Runs for", Dropdown().Into(dialog.TradePeriodDropDown).OnChange(&Self::OnTradePeriodSelected)),
                Caption().Into(dialog.EndTime),
                Actions({
                    Button("How it works", Icon::Help).OnClick(&Self::ShowHowItWorksPanel),
                    Button("Put it up", Icon::Gavel).Primary().Into(dialog.OpenTradeButton)
                        .OnClick(&Self::OpenTrade),
                }),
            }).Width(size::panel).AlignSelf(Align::Start),
        }).Gap(space::wide).Justify(Align::Center).AlignItems(Align::Start).Grow(),
    });
}

// Nothing refers to this constant by name. It exists for what its constructor does during static
// initialization, so it must stay even though it looks unused.
const DialogTemplate<AuctionCreateDialog> registration(&Layout);

} // namespace
} // namespace game::kit
