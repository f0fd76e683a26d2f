/*
 * Builds the widgets of the two offer dialogs and ties them to the dialogs. Into fills the Ref
 * members that the dialog code later writes to, while OnChange and OnClick lead the player's input
 * to its methods. The constants at the end pair each dialog type with its layout function.
 */
#include "game/market/offers/screens/purchase_car_offer_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game::kit {
namespace {

// The slider's range of 0 to 1 is only a placeholder; OnOpen sets the real one from the car's
// minimum price and the wallet.
void LayoutOffer(PurchaseCarOfferDialog& dialog) {
    PopUp(dialog, "Offer gold for this car", {
        Row({Symbol(Icon::DirectionsCar), Label().OneLine().Into(dialog.carName).Grow()}),
        Text("The gold leaves your wallet now, and comes back if the owner says no or you take the offer back."),
        Slider(0, 1, 0).WholeNumbers().Into(dialog.offerGoldSlider)
            .OnChange(&PurchaseCarOfferDialog::SetCost),
        Row({Text("You offer").Grow(), Stat(theme::goldIcon).Into(dialog.currentCostText)}),
        Row({Caption("Your gold").Grow(), Stat(theme::goldIcon).Into(dialog.goldBalance)}),
        Actions({
            Button("Cancel", Icon::Close).OnClick(&PurchaseCarOfferDialog::Close),
            Button("Send the offer", Icon::Send).Primary().Focused().Into(dialog.sendOfferButton)
                .OnClick(&PurchaseCarOfferDialog::SendOffer),
        }),
    });
}

void LayoutSent(MessageWithBalanceDialog& dialog) {
    PopUp(dialog, "", {
        Emblem(theme::goldIcon),
        Message().Into(dialog.message),
        Row({Text("Gold left").Grow(), Stat(theme::goldIcon).Into(dialog.goldBalanceText)}),
        Button("OK", Icon::Check).Primary().Focused().OnClick(&MessageWithBalanceDialog::Ok),
    });
}

const DialogTemplate<PurchaseCarOfferDialog> offer(&LayoutOffer);
const DialogTemplate<MessageWithBalanceDialog> sent(&LayoutSent);

} // namespace
} // namespace game::kit
