/*
 * Builds the widgets of the rim editor and of its parts catalogue, and ties them to the dialogs'
 * methods. Into and ContentInto put a widget in a Ref field, through which the dialog's code can
 * fill or change it later, while OnClick and OnChange carry input the other way. List rows are not
 * built with the page: a dialog is handed a row's Layout function as its itemTemplate and makes
 * rows from it at run time. The objects at the end connect the two dialog types with their layout
 * functions.
 */
#include "game/tuning/screens/rims_edit_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/world/gizmo/move_rotate_scale_panel.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/world/cameras/camera_touch_pad.h"

namespace game {

void RimsPartsScrollItemView::Layout(RimsPartsScrollItemView& row) {
    using namespace kit;
    // The row is built blank, because the part's record arrives only with Init. The tick goes into
    // borderSelectedImage, so it can be switched apart from the rest of the row.
    Build(row, Clickable(Row({
                             ModelPicture().Size(size::largeIcon).Into(row.part3DHolder),
                             Label().OneLine().Grow().Into(row.nameText),
                             Caption().OneLine().Into(row.detailText),
                             Symbol(Icon::Check, size::icon * 0.75f).Accent().Into(row.borderSelectedImage),
                         }).Padding(space::tight))
                   .Named("Part")
                   .OnClick(&RimsPartsScrollItemView::Select));
}

void RimPartsCatalogueDialog::Item::Layout(Item& item) {
    using namespace kit;
    // The click handler takes no argument, so the id to report has to come from the item itself,
    // which receives it in Init.
    Build(item, Clickable(Column({ModelPicture().Height(size::largeIcon * 1.5f).Into(item.picture),
                                  Label().OneLine().Centered().Into(item.label)})
                              .Padding(space::tight))
                    .Named("Catalogue part")
                    .OnClick(&Item::Choose));
}

namespace kit {
namespace {

using Self = RimsEditDialog;

void Layout(Self& dialog) {
    dialog.itemTemplate = &RimsPartsScrollItemView::Layout;
    // The paint dropdown is built without choices; ChangeMaterial takes a position in
    // RimsEditDialog::slots, so they must follow that array, where position 5 is CHROME. Of the
    // step buttons, Left and Right pass -1 and +1 on axis 2, Down and Up on axis 1, In and Out on
    // axis 0.
    ScenePage(dialog, "Rim editor", {
        Panel({
            Row({
                IconButton(Icon::ChevronLeft, "Previous").OnClick(&Self::ChangeRimBasePrevius),
                Label().OneLine().Centered().Grow().Into(dialog.baseText),
                IconButton(Icon::ChevronRight, "Next").OnClick(&Self::ChangeRimBaseNext),
            }),
            Row({Label("Parts").Grow(), Badge().Into(dialog.partsCounter)}),
            Scroll(Column().Gap(space::none).ContentInto(dialog.content)).MaxHeight(size::tile * 3),
            Button("Add a part", Icon::Add).Primary().Focused().OnClick(&Self::AddNewPart),
        }).Width(size::panel).At(Anchor::Left, {space::screenEdge, 0}),
        Panel({
            Actions({
                Button("Copy", Icon::ContentCopy).OnClick(&Self::Copy),
                Button("Remove", Icon::Delete).Danger().OnClick(&Self::RemovePart),
            }),
            Row({
                Toggle("Spins").Into(dialog.spinCheck).OnChange(&Self::EnableSpin),
                Toggle("Mirrored").Into(dialog.mirrorCheck).OnChange(&Self::EnableMirror),
            }),
            Field("Paint", Dropdown().Named("Paint").Into(dialog.materialDropdown)).OnChange(&Self::ChangeMaterial),
            Widget(&MoveRotateScalePanelFull::Layout).Into(dialog.tools),
            Row({
                IconButton(Icon::KeyboardArrowLeft, "Left").OnClick(&Self::NudgeLeft),
                IconButton(Icon::KeyboardArrowRight, "Right").OnClick(&Self::NudgeRight),
                IconButton(Icon::KeyboardArrowDown, "Down").OnClick(&Self::NudgeDown),
                IconButton(Icon::KeyboardArrowUp, "Up").OnClick(&Self::NudgeUp),
                IconButton(Icon::ZoomIn, "In").OnClick(&Self::NudgeIn),
                IconButton(Icon::ZoomOut, "Out").OnClick(&Self::NudgeOut),
            }),
            Widget(&UIRedoUndoWidget::Layout).Into(dialog.undoRedo),
        }).Into(dialog.editLayout).Width(size::panel).At(Anchor::Right, {space::screenEdge, 0}),
    });
    AddTouchPad(dialog);
}

void LayoutCatalogue(RimPartsCatalogueDialog& dialog) {
    using Catalogue = RimPartsCatalogueDialog;
    dialog.itemTemplate = &Catalogue::Item::Layout;
    // Cancel ends in Choose(0), as the back button does, so 0 has to stay free to mean that
    // nothing was chosen and cannot serve as a part's id.
    PopUp(dialog, "Add a part", {
        Scroll(Column({
            Section("Rim parts", {GridOfColumns(3).ContentInto(dialog.rimParts)}),
            Section("Other accessories", {GridOfColumns(3).ContentInto(dialog.otherParts)}),
        })),
        Actions({Button("Cancel", Icon::ArrowBack).OnClick(&Catalogue::Cancel)}),
    });
}

// Nothing calls these two objects by name; constructing them is what registers the layouts, so
// they must stay although they look idle.
const DialogTemplate<Self> registration(&Layout);
const DialogTemplate<RimPartsCatalogueDialog> catalogueRegistration(&LayoutCatalogue);

} // namespace
} // namespace kit
} // namespace game
