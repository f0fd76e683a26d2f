#include "game/market/dealer/screens/discount_price_widget.h"

#include "engine/ui/graphics/ui_text.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/formatting/percents.h"
#include "game/ui/kit/kit.h"

namespace game {

void DiscountPriceWidget::Layout(DiscountPriceWidget& widget) {
    using namespace kit;
    Build(widget, Row({
                      Label().Into(widget.currentPriceText).Into(widget.normalCostPanel),
                      Row({
                              Caption().Muted().Into(widget.oldPriceText),
                              Label().Into(widget.discountPriceText),
                              Badge("", color::success).Into(widget.discountPercentText),
                          })
                          .Gap(space::tight)
                          .Inactive()
                          .Into(widget.discountCostPanel),
                  }));
}

void DiscountPriceWidget::UpdatePrice(int currentPrice, int discountPercent) const {
    currentPriceText->SetText(Formatters::FormatGold(currentPrice));
    oldPriceText->SetText(Formatters::FormatGold(currentPrice));
    normalCostPanel->SetActive(discountPercent <= 0);
    discountCostPanel->SetActive(discountPercent > 0);
    discountPercentText->SetText(fmt::format("{0}%", discountPercent));
    discountPriceText->SetText(Formatters::FormatGold(ShopCalculator::DiscountCost(discountPercent, currentPrice)));
}

} // namespace game
