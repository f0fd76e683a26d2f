/*
 * Builds the node trees of the bidding controls: the stepped bid, the instant purchase, the typed
 * offer, a row for one bid and the list that holds such rows. The nodes that later change go into
 * the Ref fields of their widget through Into, and presses are tied to its member functions. Texts
 * that depend on a lot start empty, and the widgets' Init methods fill them, so a Layout has to
 * run before Init can touch those fields.
 */
#include "game/market/trade/screens/trade_bid_widgets.h"
#include "game/ui/widgets/player_panels.h"
#include "game/ui/kit/kit.h"

namespace game {

// The step buttons sit together in stepButtons so that one switch turns the whole group off when
// the least bid is beyond the player's gold. The Bid button stays outside, since it follows a
// stricter condition of its own.
void UITradeBidWidget::Layout(UITradeBidWidget& widget) {
    using namespace kit;
    Build(widget, Column({
        Row({
            Row({
                Button("+10").Small().OnClick(&UITradeBidWidget::AddBid10),
                Button("+100").Small().OnClick(&UITradeBidWidget::AddBid100),
                Button("+1000").Small().OnClick(&UITradeBidWidget::AddBid1000),
                IconButton(Icon::RestartAlt, "Lowest bid").Small().OnClick(&UITradeBidWidget::ResetBidToInitial),
            }).Gap(space::tight).Into(widget.stepButtons),
            Stat(theme::goldIcon).Named("Your bid").Into(widget.usersCurrentBidText).Grow(),
            Button("Bid", Icon::Gavel).Primary().Into(widget.makeBidButton).OnClick(&UITradeBidWidget::MakeBid),
        }).Gap(space::normal),
        Caption("You have not enough gold for this bid.").Ink(color::danger).Into(widget.notEnouthGold),
    }).Gap(space::tight));
}

void UITradeBuyNowWidget::Layout(UITradeBuyNowWidget& widget) {
    using namespace kit;
    Build(widget, Row({
        Column({Caption("Buy now for").Muted(), Stat(theme::goldIcon).Named("Buy now price").Into(widget.buyNowPriceText)})
            .Gap(space::none).Grow(),
        Button("Buy now", Icon::ShoppingCart).Into(widget.buyNowButton).OnClick(&UITradeBuyNowWidget::BuyNow),
    }));
}

void UITradeSendOfferPanel::Layout(UITradeSendOfferPanel& panel) {
    using namespace kit;
    // With nine digits at most the number stays at 999999999 or less, which fits a 32-bit int.
    Build(panel, Column({
        Row({
            TextField("Your offer in gold", Icon::Keyboard).Digits().Limit(9).Grow().Into(panel.offerPriceInpput)
                .OnChange(&UITradeSendOfferPanel::OnValidateInputPrice),
            Button("Send offer", Icon::Send).Into(panel.sendOfferButton).OnClick(&UITradeSendOfferPanel::SendOffer),
        }),
        Caption("Your bid is in. A higher one replaces it.").Accent().Into(panel.offerSendedMSG),
        Caption("This lot takes no more bids.").Muted().Into(panel.tradeIsClosedMSG),
    }).Gap(space::tight));
}

void UITradeOfferItem::Layout(UITradeOfferItem& item) {
    using namespace kit;
    Build(item, Row({
        Widget(&UIProfileView::Layout).Into(item.profileView).Grow(),
        Column({
            Row({Badge("Highest", color::accent).Into(item.highestBidEffect),
                 Stat(theme::goldIcon).Named("Bid").Into(item.priceText)}),
            Caption().Muted().OneLine().Into(item.bidTimeText),
        }).Gap(space::none).AlignItems(Align::End),
    }).Gap(space::tight));
}

void UITradeOffersListWidget::Layout(UITradeOffersListWidget& widget) {
    using namespace kit;
    // Rows go into the inner column, so the caption for an empty list is not among them.
    Build(widget, Column({
        Caption("No bids yet.").Muted().Into(widget.emptyText),
        Column().Gap(space::none).ContentInto(widget.contentListParent),
    }).Gap(space::tight));
}

} // namespace game
