#pragma once

#include "game/ui/dialogs/dialog_bases.h"

namespace game {

/// A price, and when it is reduced, the old one beside the new one and by how much.
class DiscountPriceWidget final : public Component {
public:
    static void Layout(DiscountPriceWidget& widget);

    void UpdatePrice(int currentPrice, int discountPercent) const;

    Ref<UiText> currentPriceText;
    Ref<UiText> oldPriceText;
    Ref<UiText> discountPriceText;
    Ref<UiText> discountPercentText;
    Ref<Node> normalCostPanel;
    Ref<Node> discountCostPanel;
};

/// By a pattern of places: "0" always shows a digit, "#" only one that the number has, anything else stands between
/// digits as it is. The blanks before a short number are left out.
std::string FormatWithPattern(long long number, std::string_view pattern);
/// In groups of three parted by blanks, as "1 234 567".
std::string FormatPriceInGroups(int price);

} // namespace game
