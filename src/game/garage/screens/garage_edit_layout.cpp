/*
 * Builds the node trees of the garage editor, its catalogue and its cart, and of the items they
 * list. Each function describes a tree with the kit, uses Into to hand the nodes that change later
 * to the Ref fields of the dialog or item, and names the member function that a click calls. The
 * dialogs store an item's Layout function as their template and bind a content node without items,
 * so that rows and tiles can be created in it at run time. No data is loaded here; the constants
 * at the end connect the three dialog types with their layouts.
 */
#include "engine/ui/controls/toggle.h"
#include "game/garage/screens/garage_edit_dialog.h"
#include "game/ui/widgets/player_panels.h"
#include "game/world/studio/screens/tuning_widgets.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/world/gizmo/move_rotate_scale_panel.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/world/cameras/camera_touch_pad.h"

namespace game {

void BuildingElementItemView::Layout(BuildingElementItemView& row) {
    using namespace kit;
    // The whole row is one click target, and Select is called whether or not the element is
    // already chosen. Telling the two cases apart is left to the row's own state.
    Build(row, Clickable(Row({
                             Swatch(color::accent).Size(6, size::icon).Into(row.selector),
                             Symbol(Icon::Handyman).Muted(),
                             Label().OneLine().Grow().Into(row.labelText),
                         }).Padding(space::normal, space::tight))
                   .OnClick(&BuildingElementItemView::Select));
}

void BuildingElementDBItemView::Layout(BuildingElementDBItemView& tile) {
    using namespace kit;
    // The picture is as wide as size::tile less the padding on both sides, so picture and padding
    // together fill the width that the catalogue gives its grid. If the padding changes, the 2 *
    // space::normal has to follow.
    Build(tile, Clickable(Column({
                              ModelPicture().Size(size::tile - 2 * space::normal, 150).Into(tile.accesories3DHolder),
                              Label().OneLine().Centered().Into(tile.nameText),
                              Row({
                                  Stat(theme::goldIcon).Into(tile.priceGoldText).Do([&tile](Node& node) {
                                      // Into binds only the number. Do reaches the node as well,
                                      // so the price can be handled as a whole and not just by its
                                      // text.
                                      tile.priceGold = node;
                                  }),
                                  Stat(theme::moneyIcon).Into(tile.priceMoneyText).Do([&tile](Node& node) {
                                      tile.priceMoney = node;
                                  }),
                              }).Justify(Align::Center),
                          }).Padding(space::normal).Background(color::card))
                    .OnClick(&BuildingElementDBItemView::OnSelected));
}

void UICartProductItemView::Layout(UICartProductItemView& row) {
    using namespace kit;
    // Each price sits in a row of its own, and that row is what goes into goldIcon or moneyIcon.
    // Switching either off therefore takes the number away together with the symbol.
    Build(row, Row({
        Symbol(Icon::Handyman).Muted(),
        Label().OneLine().Grow().Into(row.NameText),
        Row({Symbol(theme::goldIcon).Accent(), Label().OneLine().Into(row.PriceGoldText)}).Into(row.goldIcon),
        Row({Symbol(theme::moneyIcon).Accent(), Label().OneLine().Into(row.PriceMoneyText)}).Into(row.moneyIcon),
    }).Padding(space::normal, space::tight).Background(color::card));
}

namespace kit {
namespace {

/// Between the title bar and the buttons along the bottom
constexpr float listHeight = 640;

// The tools for the chosen element and the badge for unpaid elements are bound as whole groups, so
// each can be shown or hidden in one go. Done calls BackButtonActions, so the button and the back
// action share one way out and cannot drift apart.
void LayoutEditor(GarageEditDialog& dialog) {
    dialog.rowTemplate = &BuildingElementItemView::Layout;
    // The step buttons must match the axes of the Nudge functions: Away adds nudgeMetres to z and
    // Nearer takes it off, while Raise and Lower do the same on y. Swapped handlers would still
    // compile, as they share one signature.
    ScenePage(dialog, "Decorate the garage", {
        Panel({
            Row({Heading("In the garage").Grow(), Caption().Into(dialog.countText)}),
            Row({Spinner(), Text("Bringing the garage in...")}).Into(dialog.loading),
            Scroll(Column().Gap(space::none).ContentInto(dialog.content)).MaxHeight(listHeight),
            Button("Add from the catalogue", Icon::Add).Primary().Into(dialog.addButton)
                .OnClick(&GarageEditDialog::OpenAddNewDialog),
        }).Width(size::sidebar).At(Anchor::Left, {space::screenEdge, 0}),
        Panel({
            Widget(&MoveRotateScalePanelFull::Layout).Into(dialog.toolPanel),
            Caption("Drag the handles, or step it:"),
            GridOfColumns(4, {
                IconButton(Icon::KeyboardArrowLeft, "Left").OnClick(&GarageEditDialog::NudgeLeft),
                IconButton(Icon::KeyboardArrowUp, "Away").OnClick(&GarageEditDialog::NudgeForward),
                IconButton(Icon::KeyboardArrowDown, "Nearer").OnClick(&GarageEditDialog::NudgeBack),
                IconButton(Icon::KeyboardArrowRight, "Right").OnClick(&GarageEditDialog::NudgeRight),
                IconButton(Icon::KeyboardDoubleArrowUp, "Raise").OnClick(&GarageEditDialog::NudgeUp),
                IconButton(Icon::KeyboardDoubleArrowDown, "Lower").OnClick(&GarageEditDialog::NudgeDown),
                IconButton(Icon::RotateLeft, "TurnLeft").OnClick(&GarageEditDialog::TurnLeft),
                IconButton(Icon::RotateRight, "TurnRight").OnClick(&GarageEditDialog::TurnRight),
            }),
            Row({
                Button("Copy", Icon::ContentCopy).OnClick(&GarageEditDialog::Copy),
                Button("Remove", Icon::Delete).Danger().OnClick(&GarageEditDialog::DeleteSelectedItem),
            }),
        }).Width(size::panel).Into(dialog.editTools).At(Anchor::TopRight, {space::screenEdge, 0}),
        Row({
            Toggle("Hide the car").Into(dialog.carToggle).OnChange(&GarageEditDialog::ShowHideVehicle),
            Widget(&UIRedoUndoWidget::Layout).Into(dialog.undoRedoWidget),
            Widget(&LockPanelButton::Layout).Into(dialog.cameraLock),
            Spacer(),
            Row({Badge("New elements to pay for")}).Into(dialog.cartButton),
            Button("Done", Icon::Check).Primary().Width(size::tile).OnClick(&GarageEditDialog::BackButtonActions),
        }).At(Anchor::BottomEdge),
    }, {
        Widget(&CurrencyPanel::Layout),
    });
    AddTouchPad(dialog);
}

void LayoutCatalogue(AddBuildingElementsDialog& dialog) {
    dialog.tileTemplate = &BuildingElementDBItemView::Layout;
    Page(dialog, "Catalogue", {
        Caption().Into(dialog.roomText),
        GridList(size::tile).ContentInto(dialog.content),
    }, {
        Widget(&CurrencyPanel::Layout),
    });
}

// The loading row and cartPanel are bound separately, so one can stand in for the other while
// prices are on their way. The two buttons lie outside cartPanel, which keeps "Leave it" within
// reach when that panel is hidden.
void LayoutCart(UIGarageShopCartDialog& dialog) {
    dialog.rowTemplate = &UICartProductItemView::Layout;
    ScenePage(dialog, "New for the garage", {
        Panel({
            Row({Spinner(), Text("Asking for prices...")}).Into(dialog.loading),
            Column({
                Column().Gap(space::tight).ContentInto(dialog.content),
                Divider(),
                Row({
                    Heading("Total").Grow(),
                    Stat(theme::goldIcon).Into(dialog.totalCostText),
                    Stat(theme::moneyIcon).Into(dialog.totalCostMoneyText),
                }),
                Caption("Paid in gold."),
            }).Into(dialog.cartPanel),
            Actions({
                Button("Leave it", Icon::Close).OnClick(&UIGarageShopCartDialog::ExitToGarageWithoutBuy),
                Button("Buy", Icon::ShoppingCart).Primary().Focused().Into(dialog.buyButton)
                    .OnClick(&UIGarageShopCartDialog::Buy),
            }),
        }).Width(size::panel).At(Anchor::Right, {space::screenEdge, 0}),
    }, {
        Widget(&CurrencyPanel::Layout),
    });
    AddTouchPad(dialog);
}

// Nothing reads these three constants by name. Constructing them is what ties a dialog type to its
// layout, so they must stay even though they look unused.
const DialogTemplate<GarageEditDialog> editor(&LayoutEditor);
const DialogTemplate<AddBuildingElementsDialog> catalogue(&LayoutCatalogue);
const DialogTemplate<UIGarageShopCartDialog> cart(&LayoutCart);

} // namespace
} // namespace kit
} // namespace game
