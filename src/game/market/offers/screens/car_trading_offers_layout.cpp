/*
 * Builds the rows and the page of the car offers screen. The row's layout is given to the dialog
 * as a template, from which SpawnOfferView makes one row for each offer. The page holds both lists
 * and every action button at once, and the dialog shows what fits by switching the nodes that Into
 * hands to its fields. Presses go straight to methods of the row or the dialog.
 */
#include "game/market/offers/screens/car_trading_offers_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game {

void OfferItemView::Layout(OfferItemView& row) {
    using namespace kit;
    // The whole row is the press target. The "..." and the account symbol are what the player sees
    // until LoadProfile brings the name and picture, and they remain if it brings none.
    Build(row, Clickable(Row({
                             Picture(theme::SpriteOf(Icon::AccountCircle)).Size(size::smallControl).Into(row.avatar),
                             Column({
                                 Label("...").Literal().OneLine().Into(row.nicknameText),
                                 Caption().OneLine().Into(row.carIDText),
                             }).Grow(),
                             Badge("Bought").Into(row.boughtBadge),
                             Stat(theme::goldIcon).Into(row.costText),
                             Symbol(Icon::CheckCircle).Accent().Into(row.checkbox),
                         }).Padding(space::normal, space::tight))
                   .OnClick(&OfferItemView::SelectOffer));
}

namespace kit {
namespace {

void Layout(CarTradingOffersDialog& dialog) {
    // Needed before the first offer is spawned, since the template creates its rows with this
    // function.
    dialog.offerItemViewTemplate = &OfferItemView::Layout;
    // The marker is the check symbol within the tab. It is passed by reference, so that the
    // dialog's field receives it and UpdateCheckboxes can move the mark from one tab to the other.
    const auto tab = [](std::string text, Icon icon, Ref<Node>& marker) {
        return Choosable(Row({Symbol(icon), Label(std::move(text)), Symbol(Icon::CheckCircle)
                                                                       .Accent().Into(marker)}));
    };
    // Each tab's column holds its empty note together with its list, so switching the column hides
    // both. On the right, infoPanel wraps the price, the note and the buttons: hiding it hides
    // them together, whatever UpdateButtons has set for each.
    Page(dialog, "Offers for cars", {
        Row({
            Column({
                TabBar({
                    tab("Received", Icon::Mail, dialog.inboxCheckbox).OnClick(&CarTradingOffersDialog::SelectInbox),
                    tab("Sent", Icon::Send, dialog.sentCheckbox).OnClick(&CarTradingOffersDialog::SelectSent),
                }),
                Column({
                    EmptyState(Icon::Mail, "Nobody has offered gold for your cars.").Into(dialog.emptyInboxText),
                    List().ContentInto(dialog.inboxContent).Grow(),
                }).Grow().Into(dialog.scrollPanelInbox),
                Column({
                    EmptyState(Icon::Send, "You have made no offer.").Into(dialog.emptySentText),
                    List().ContentInto(dialog.sentContent).Grow(),
                }).Grow().Into(dialog.scroolPanelSent),
            }).Grow(),
            Panel({
                Column({
                    Row({Text("Offered").Grow(), Stat(theme::goldIcon).Into(dialog.selectedRequestCost)})
                        .Into(dialog.costPanel),
                    Caption("This car is no longer in your garage, so you can only delete the offer.")
                        .Into(dialog.youDontHaveCarText),
                    Button("Sell the car", Icon::Sell).Primary().Into(dialog.sellCarButton)
                        .OnClick(&CarTradingOffersDialog::SellThisCar),
                    Button("Delete the offer", Icon::Delete).Danger().Into(dialog.deleteRequestButton)
                        .OnClick(&CarTradingOffersDialog::DeleteSelectedRequest),
                    Button("Take the gold back", Icon::Undo).Into(dialog.goldBackButton)
                        .OnClick(&CarTradingOffersDialog::CancelOffer),
                    Button("Take the car", Icon::Garage).Primary().Into(dialog.getCarButton)
                        .OnClick(&CarTradingOffersDialog::GetCar),
                }).Into(dialog.infoPanel),
            }).Width(size::sidebar).AlignSelf(Align::Start),
        }).AlignItems(Align::Stretch).Grow(),
    });
}

// Its construction at program start ties Layout to the dialog type, so the constant is needed
// although nothing refers to it by name.
const DialogTemplate<CarTradingOffersDialog> registration(&Layout);

} // namespace
} // namespace kit
} // namespace game
