#pragma once

#include "game/ui/dialogs/dialog_bases.h"

namespace game {

/// Tells the player that a balance does not cover a price.
class NotEnoughDialog final : public BaseDialog {
public:
    static constexpr char money[] = "MONEY_CURRENCY_ITEM_ID";
    static constexpr char gold[] = "GOLD_CURRENCY_ITEM_ID";

    void OnOpen(std::string_view notEnoughID);
    void GoToGoldMarket() { Close(); }

    Ref<UiImage> image;
    Ref<UiText> text;
};

} // namespace game
