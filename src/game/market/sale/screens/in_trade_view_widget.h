#pragma once

#include "game/core/records/ids.h"
#include "game/market/records/lot_rules.h"
#include "game/ui/dialogs/ui_base_widget.h"
#include "game/ui/widgets/ui_timeout_view_helper.h"

namespace game {

/// The badge of a car that is on the market: its highest bid, how many bids, and the time left or how the lot
/// ended. It asks the market itself and stays hidden for a car that is not on sale. A press hands the lot to whoever
/// placed the badge, if they gave somewhere to take it.
class InTradeViewWidget final : public UIBaseWidget {
public:
    struct UITradeStatePreview {
        Ref<UiText> offersCountText;
        Ref<UiText> timeoutText;
        Ref<UiText> priceText;
        UITimeoutViewHelper timeoutHelper;

        void Init(const TradeLot& lot);
    };

    static void Layout(InTradeViewWidget& widget);

    /// Hides the badge until the market answers for this car. An answer for a car asked about before is dropped.
    void Init(VIN vin, std::function<void(const TradeLot&)> onClick = {});
    void ShowTradeInfoPanel(bool isTraded);
    void ClickWidget() const;

    UITradeStatePreview tradeStatePreview;
    TradeLot trade;

private:
    using UIBaseWidget::Init;

    Task<> Load(VIN vin, int asked);
    void FixedUpdate() override { tradeStatePreview.timeoutHelper.Refresh(); }

    std::function<void(const TradeLot&)> onClickWidget;
    int timesAsked = 0;
};

} // namespace game
