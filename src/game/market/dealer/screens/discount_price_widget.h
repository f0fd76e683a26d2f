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

} // namespace game
