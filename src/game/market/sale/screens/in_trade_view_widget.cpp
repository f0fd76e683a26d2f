/*
 * Fills and drives the small badge that shows a car's current lot. Init hides the badge and starts
 * a request; the answer, if it belongs to the latest request, is stored as the lot and then either
 * shown with price, bids and time left or kept hidden. The countdown helper is shared between
 * filling the badge and its regular refresh, so it is cleared before another lot goes in.
 */
#include "game/market/sale/screens/in_trade_view_widget.h"

#include "engine/ui/graphics/ui_text.h"
#include "game/core/profiles/profiles.h"
#include "game/market/trade/trade_service.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/kit/kit.h"

namespace game {

void InTradeViewWidget::UITradeStatePreview::Init(const TradeLot& lot) {
    // A target left over from the previous lot would keep writing its time into the same text.
    timeoutHelper.Clear();
    const LotRules rules{lot, CurrentPlayerProvider::uid, DateTime::UtcNow()};
    priceText->SetText("MAX BID: " + Formatters::FormatGold(rules.GetMinOfferPrice()));
    // A lot may come without an offers list at all, which counts as 0 bids.
    offersCountText->SetText("BIDS: " +
                             Formatters::FormatTradBidsCount(lot.offers ? static_cast<int>(lot.offers->size()) : 0));
    // A completed lot gets fixed text and no countdown target, because a target would overwrite
    // the reason at the next refresh.
    if (rules.TradeState() == LotRules::State::Completed)
        timeoutText->SetText(Formatters::FormatTradeStatus(rules.CompleteReason()));
    else
        timeoutHelper.AddViewTarget(lot.endTime, timeoutText);
    // Fills the time at once instead of leaving the text stale until the next FixedUpdate.
    timeoutHelper.Refresh();
}

void InTradeViewWidget::Layout(InTradeViewWidget& widget) {
    using namespace kit;
    UITradeStatePreview& preview = widget.tradeStatePreview;
    Build(widget, Clickable(Row({
                                    Symbol(Icon::Gavel).Accent(),
                                    Column({
                                               Label("On the market").OneLine(),
                                               Caption().OneLine().Into(preview.priceText),
                                           })
                                        .Gap(space::none),
                                    Column({
                                               Label().OneLine().Accent().Into(preview.timeoutText),
                                               Caption().OneLine().Into(preview.offersCountText),
                                           })
                                        .Gap(space::none),
                                })
                                .Padding(space::normal, space::tight))
                      .Named("In trade")
                      .Styled(Emphasis::Overlay)
                      .OnClick(&InTradeViewWidget::ClickWidget));
}

void InTradeViewWidget::Init(VIN vin, std::function<void(const TradeLot&)> onClick) {
    Hide();
    onClickWidget = std::move(onClick);
    // The counter rises before the request starts. After two quick calls the first request holds 1
    // while timesAsked is 2, so Load drops the first answer whichever arrives last.
    Load(std::move(vin), ++timesAsked);
}

Task<> InTradeViewWidget::Load(VIN vin, int asked) {
    const VehicleTrade answer = co_await Services::Get<TradeService>()->IsVehicleTraded(vin);
    if (asked != timesAsked)
        co_return;
    // Has to be stored before the panel is shown, since ShowTradeInfoPanel and ClickWidget both
    // read the lot from this field.
    trade = answer.lot;
    ShowTradeInfoPanel(answer.isTraded);
}

void InTradeViewWidget::ShowTradeInfoPanel(bool isTraded) {
    tradeStatePreview.timeoutHelper.Clear();
    if (!isTraded)
        return Hide();
    tradeStatePreview.Init(trade);
    Show();
}

void InTradeViewWidget::ClickWidget() const {
    if (onClickWidget)
        onClickWidget(trade);
}

} // namespace game
