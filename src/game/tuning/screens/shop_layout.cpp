/*
 * Lays out the shop screen and one line of its cart. The loading row and the cart column are built
 * side by side in one panel, and ShopDialog shows one of them at a time. Cart lines are created
 * later from ShopItemView::Layout, and their Revert button leads through RemoveTuning to the
 * callback given in Init.
 */
#include "game/ui/widgets/player_panels.h"
#include "game/tuning/screens/shop_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/world/cameras/camera_touch_pad.h"

namespace game {

void ShopItemView::Layout(ShopItemView& row) {
    using namespace kit;
    // The gold icon is separate from its amount because that label also says "Free", with no icon.
    // The money icon and amount share a row, so one switch hides both.
    Build(row, Row({
        Symbol(Icon::Tune).Into(row.img),
        Label().Literal().OneLine().Grow().Into(row.NameText),
        Row({Symbol(theme::goldIcon).Accent()}).Into(row.goldIcon),
        Label().OneLine().Into(row.CosText),
        Row({Symbol(theme::moneyIcon).Ink(color::success), Label().OneLine().Into(row.moneyText)}).Into(row.moneyPrice),
        Row({IconButton(Icon::Undo, "Revert").Quiet().OnClick(&ShopItemView::RemoveTuning)}).Into(row.buttonRevert),
    }).Padding(space::normal, space::tight).Background(color::card));
}

namespace kit {
namespace {

void Layout(ShopDialog& dialog) {
    dialog.shopItemViewTemplate = &ShopItemView::Layout;
    // The panel itself is kept in a field because the dialog pins its minimum height while new
    // prices are awaited.
    ScenePage(dialog, "Shop", {
        Panel({
            Row({Spinner(), Text("Asking for prices...")}).Grow().Into(dialog.loadingShopCartCanvasGroup),
            Column({
                List().Gap(space::tight).ContentInto(dialog.content),
                Divider(),
                Row({
                    Heading("Total").Grow(),
                    Stat(theme::goldIcon).Into(dialog.totalCostText),
                    Stat(theme::moneyIcon).Into(dialog.totalCostMoneyText),
                }),
            }).Grow().Into(dialog.shopCartContentCanvasGroup),
            Actions({
                Button("Leave it", Icon::Close).OnClick(&ShopDialog::GoToGarage),
                Button("Buy", Icon::ShoppingCart).Primary().Focused().Into(dialog.buyButton).OnClick(&ShopDialog::Buy),
            }),
        }).Width(size::panel).At(Anchor::TopRight, {space::screenEdge, 0}).Into(dialog.panel),
    }, {
        Widget(&CurrencyPanel::Layout),
    });
    AddTouchPad(dialog);
}

const DialogTemplate<ShopDialog> registration(&Layout);

} // namespace
} // namespace kit
} // namespace game
