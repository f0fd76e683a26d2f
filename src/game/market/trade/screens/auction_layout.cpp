/*
 * Builds the widgets of the car market: the filter form, one lot row, the list around the rows,
 * and the page that holds them together. The three widget layouts are static members that the
 * page, or the list's item template, uses to build its parts. Into stores each built widget in the
 * field that the dialog code later writes to or shows and hides, and the click and change handlers
 * lead back into the same classes. Most texts start empty and are filled when a lot is shown.
 */
#include "game/market/trade/screens/auction_dialog.h"
#include "game/market/trade/screens/trade_view_vehicle_widget.h"
#include "game/ui/widgets/player_panels.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

constexpr float iconWidth = kit::size::thumbnail;
// Keeps the picture box at five to three: a width of 100 would give a height of 60.
constexpr float iconHeight = kit::size::thumbnail * 0.6f;

} // namespace

// The change handlers ignore the text they are given and read the field stored by Into, so Into
// and OnChange on one input must belong together.
void UITradeFilterWidget::Layout(UITradeFilterWidget& widget) {
    using namespace kit;
    using Filter = UITradeFilterWidget;
    // Nine digits allow at most 999999999, which stays below the 2147483647 a 32-bit int can hold;
    // the form shows these prices from int values.
    Build(widget, Row({
        TextField("Seller's player ID", Icon::Person).Limit(64).Grow().Into(widget.uidInput).OnChange(&Filter::OnUIDInput),
        TextField("Min gold", theme::goldIcon).Digits().Limit(9).Width(size::tile).Into(widget.minPriceInput)
            .OnChange(&Filter::OnMinPriceInput),
        TextField("Max gold", theme::goldIcon).Digits().Limit(9).Width(size::tile).Into(widget.maxPriceInput)
            .OnChange(&Filter::OnMaxPriceInput),
        TextField("Name or kind", Icon::Search).Limit(64).Grow().Into(widget.typeInput)
            .OnChange(&Filter::OnVehicleTypeInput),
        Button("Search", Icon::Search).Primary().Into(widget.filterTradesButton).OnClick(&Filter::Filter),
    }).Gap(space::tight));
}

void UITradeLotItem::Layout(UITradeLotItem& item) {
    using namespace kit;
    using Item = UITradeLotItem;
    // Clickable wraps the lot's details alone. The claim and favourite buttons stand beside it, so
    // pressing one does not also open the lot. The inactive column with the three ids has to stay,
    // because UITradeLotItem::Init writes to its texts for each lot. The favourite bar is as tall
    // as the picture, and ShowFavorite switches it together with the two heart buttons.
    Build(item, Row({
        Swatch(color::accent).Size(space::tight / 2, iconHeight).Into(item.FavoriteOutline),
        Clickable(Row({
            Stack({
                Symbol(Icon::DirectionsCar, size::largeIcon).Muted().Into(item.vehicleIconPlaceholderLayout),
                Picture().Into(item.vehicleIcon),
            }).Size(iconWidth, iconHeight),
            // Players know a seller and a car by their names, so the ids are kept out of sight.
            Column({
                Label().Literal().OneLine().Into(item.vehicleNameText),
                Row({
                    Badge("", color::muted).Named("Type").Into(item.vehicleTypeText),
                    Row({Symbol(Icon::Person).Muted(), Caption().Literal().Muted().OneLine().Into(item.sellerNameText)})
                        .Gap(space::tight).Into(item.sellerPanel),
                }).Gap(space::tight),
                Column({
                    Caption().Into(item.uidText),
                    Caption().Into(item.tradeIDText),
                    Caption().Into(item.vinText),
                }).Inactive(),
            }).Gap(space::none).Grow(),
            Column({
                Caption().Muted().OneLine().Into(item.currentBidMinBidText),
                Stat(theme::goldIcon).Named("Price").Into(item.priceText),
                Caption().Muted().OneLine().Into(item.offersCountText),
            }).Gap(space::none).Width(size::thumbnail),
            Column({Caption("Buy now").Muted(), Stat(theme::goldIcon).Named("Buy now").Into(item.buyNowPrice)})
                .Gap(space::none).Width(size::thumbnail).Into(item.buyNowLayout),
            Column({
                Row({Symbol(Icon::Timer).Accent(), Label().OneLine().Into(item.timeoutText)}).Into(item.timePanel),
                Widget(&UITradeStatusReasonView::Layout).Into(item.completeReasonPanel),
                Widget(&UITradeStatusBadges::Layout).Into(item.badgesPanel),
            }).Gap(space::tight).Width(size::tile),
        }).Gap(space::normal)).Grow().OnClick(&Item::Select),
        Button("Take my gold back", Icon::Undo).Small().Into(item.returnOfferLayout).OnClick(&Item::ReturnOffer),
        Button("Take the car", Icon::DirectionsCar).Small().Primary().Into(item.takeVehicleLayout)
            .OnClick(&Item::TakeVehicle),
        Button("Take the gold", theme::goldIcon).Small().Primary().Into(item.takeGoldLayout).OnClick(&Item::TakeGold),
        IconButton(Icon::FavoriteBorder, "Mark as favourite").Quiet().Into(item.addFavoriteButton)
            .OnClick(&Item::AddFavorite),
        IconButton(Icon::Favorite, "Favourite").Quiet().Accent().Into(item.delFavoriteButton)
            .OnClick(&Item::DelFavorite),
    }).Gap(space::tight));
}

void UITradeLotListView::Layout(UITradeLotListView& view) {
    using namespace kit;
    // The note and the list are both always built. UITradeLotListView::Init shows the note when
    // there are no lots and puts the pooled rows under contentListParent.
    Build(view, Column({
        EmptyState(Icon::Storefront, "No lots here.").Into(view.notingFoundMsg),
        List().ContentInto(view.contentListParent),
    }).Grow());
}

namespace kit {
namespace {

void Layout(AuctionDialog& dialog) {
    using Market = AuctionDialog;
    // The vehicle preview is a sibling of the lot view, not a child, so a local reference carries
    // it from the tree to the link made after the page is built.
    Ref<UITradeViewVehicleWidget> preview;
    // The choices call the tab methods directly and stand in the order SelectTab counts, from 0
    // for all lots to 5 for lots to collect; the first starts checked, as shownTab starts at 0.
    // The filter widget goes into two fields, one typed for its methods and one plain node for
    // hiding it. The list panel and the lot view share the same edge and width, and the dialog
    // shows one of them at a time.
    ScenePage(dialog, "Market", {
        Panel({
            TabBar({
                Choice("All lots", Icon::Storefront).Checked().OnClick(&Market::SearchTrades),
                Choice("My lots", Icon::Sell).OnClick(&Market::OpenMyTradesTab),
                Choice("My bids", Icon::Gavel).OnClick(&Market::OpenAllMyOffer),
                Choice("Favourites", Icon::Favorite).OnClick(&Market::OpenFavoritenTab),
                Choice("Following", Icon::People).OnClick(&Market::OpenFollowersTab),
                Choice("To collect", Icon::Redeem).OnClick(&Market::OpenMyPendingTrades),
            }),
            Widget(&UITradeFilterWidget::Layout).Into(dialog.filterWidget).Into(dialog.filterPanel),
            Button("Take back all my gold", Icon::Undo).Into(dialog.returnAllOffersButton)
                .OnClick(&Market::RetrieveAllGoldFromOffers),
            Widget(&UITradeLotListView::Layout).Into(dialog.lotListViewWidget).Grow(),
        }).Width(size::hugePopUp).At(Anchor::LeftEdge).Into(dialog.lotsViewWidget),
        Widget(&UITradeViewWidget::Layout).Width(size::hugePopUp).At(Anchor::LeftEdge).Into(dialog.tradeViewWidget),
        Widget(&UITradeViewVehicleWidget::Layout).Inactive().Into(preview),
    }, {Widget(&CurrencyPanel::Layout)});
    // Can run only after ScenePage, because both references are filled while the page is being
    // built.
    dialog.tradeViewWidget->viewVehicleWidget = preview;
}

// Works through its constructor at static initialization, so it is needed although nothing names
// it.
const DialogTemplate<AuctionDialog> registration(&Layout);
// Pairs the dialog with a TradeLot argument, the type one of its OnOpen overloads takes to start
// at that lot.
const OpenedByName<AuctionDialog, TradeLot> atALot;

} // namespace
} // namespace kit
} // namespace game
