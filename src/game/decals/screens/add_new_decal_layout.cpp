/*
 * Builds the picture dialog and its two kinds of repeated item, and binds their controls to the
 * members that the dialog's code works on. The item layouts are handed over as templates, from
 * which the dialog later creates one button per category and one cell per picture. The
 * registration at the end ties the page's layout to the dialog's type.
 */
#include "engine/ui/layout/grid_layout.h"
#include "game/decals/screens/add_new_decal_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game {

void CategoryButtonView::Layout(CategoryButtonView& button) {
    using namespace kit;
    // The choice starts with an empty text. The label is looked up among its children, inactive
    // ones included, so that Init can write the category's name into it.
    Build(button, Choice("").Into(button.checkmark).Do([&button](Node& node) {
        button.label = node.GetComponentInChildren<UiText>(Inactive::Include);
    }).OnClick(&CategoryButtonView::Click));
}

void UIAddNewDecalitem::Layout(UIAddNewDecalitem& cell) {
    using namespace kit;
    Build(cell, Clickable(Stack({Picture().Fill(space::tight).Into(cell.image)})).OnClick(&UIAddNewDecalitem::Pick));
}

namespace kit {
namespace {

using Self = UIAddNewDecalDialog;

void Layout(Self& dialog) {
    // Both templates have to be in place before OnOpen, which creates buttons and cells from them
    // straight away.
    dialog.itemTemplate = &UIAddNewDecalitem::Layout;
    dialog.categoryWidget.buttonTemplate = &CategoryButtonView::Layout;
    Page(dialog, "Add a decal", {
        Row().Gap(space::tight).Named("Categories").ContentInto(dialog.categoryWidget.content),
        Scroll(Grid(50).Named("Pictures").ContentInto(dialog.content).Edit<GridLayout>([&dialog](GridLayout& grid) {
            grid.Edit().widensCells = false;
            // ChangeRowsGrid edits this same grid, so the four density buttons below act on the
            // pictures in `content`.
            dialog.viewSizeWidget.gridDecals = grid;
        })),
    }, {
        IconButton(Icon::ViewInAr, "Largest").OnClick(&Self::SizeOne),
        IconButton(Icon::GridView, "Large").OnClick(&Self::SizeTwo),
        IconButton(Icon::Apps, "Small").OnClick(&Self::SizeThree),
        IconButton(Icon::List, "Smallest").OnClick(&Self::SizeFour),
    });
}

const DialogTemplate<Self> registration(&Layout);

} // namespace
} // namespace kit
} // namespace game
