/*
 * Shows a price either plain or as an old price, a reduced price and a percentage. Layout builds
 * both forms side by side, and UpdatePrice fills in both and leaves one of them active. The
 * grouping of digits is done by FormatWithPattern, which knows nothing of prices and can serve
 * other patterns.
 */
#include "game/market/dealer/screens/discount_price_widget.h"

#include "engine/ui/graphics/ui_text.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/formatting/percents.h"
#include "game/ui/kit/kit.h"

namespace game {

namespace {

// Twelve places in groups of three: the last always shows a digit, the others only when the number reaches them.
constexpr std::string_view pricePattern = "### ### ### ##0";

} // namespace

// Walks number and pattern from their right ends, builds the text backwards and turns it round at
// the end. With "### ### ### ##0", 1234567 gives "1 234 567" and 0 gives "0". A separator is
// written only while digits remain, so 999 gets no leading space. The sign is added last and so
// ends up in front: -1500 gives "-1 500".
std::string FormatWithPattern(long long number, std::string_view pattern) {
    std::string digits = std::to_string(number < 0 ? -number : number);
    std::string text;
    auto next = digits.rbegin();
    for (auto place = pattern.rbegin(); place != pattern.rend(); ++place) {
        if (*place == '0' || (*place == '#' && next != digits.rend()))
            text += next == digits.rend() ? '0' : *next++;
        else if (*place != '#' && next != digits.rend())
            text += *place;
    }
    // A number too long for the pattern keeps its leading digits, as they are.
    text.append(next, digits.rend());
    if (number < 0)
        text += '-';
    return {text.rbegin(), text.rend()};
}

std::string FormatPriceInGroups(int price) {
    return FormatWithPattern(price, pricePattern);
}

void DiscountPriceWidget::Layout(DiscountPriceWidget& widget) {
    using namespace kit;
    // The plain label is both the text and the panel that is switched, while the reduced form
    // needs a row around its three texts.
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
    // The two conditions are exact opposites, so one form is visible for any percentage. Zero and
    // negative values count as no discount.
    normalCostPanel->SetActive(discountPercent <= 0);
    discountCostPanel->SetActive(discountPercent > 0);
    discountPercentText->SetText(fmt::format("{0}%", discountPercent));
    discountPriceText->SetText(std::to_string(ShopCalculator::DiscountCost(discountPercent, currentPrice)));
}

} // namespace game
