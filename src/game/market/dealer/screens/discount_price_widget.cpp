#include "game/market/dealer/screens/discount_price_widget.h"

#include "engine/ui/graphics/ui_text.h"
#include "game/ui/formatting/percents.h"
#include "game/ui/kit/kit.h"

namespace game {

std::string FormatPriceInGroups(int price) {
    const std::string digits = std::to_string(std::abs(price));
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ' ';
        grouped += digits[i];
    }
    return price < 0 ? "-" + grouped : grouped;
}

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
    currentPriceText->SetText(FormatPriceInGroups(currentPrice));
    oldPriceText->SetText(FormatPriceInGroups(currentPrice));
    normalCostPanel->SetActive(discountPercent <= 0);
    discountCostPanel->SetActive(discountPercent > 0);
    discountPercentText->SetText(fmt::format("{0}%", discountPercent));
    discountPriceText->SetText(std::to_string(ShopCalculator::DiscountCost(discountPercent, currentPrice)));
}

} // namespace game
