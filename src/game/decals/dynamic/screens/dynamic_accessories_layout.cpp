/*
 * Lays out the accessory screen and the rows of its lists, and registers the screen as a dialog
 * and as a section of the tuning menu. Into and ContentInto store what is built in the fields of
 * the dialog or row, and the dialog's code works through those fields, so a widget taken out here
 * leaves its field unset. The installed list and the catalogue share one row template.
 */
#include "game/decals/dynamic/screens/dynamic_accessories_dialog.h"
#include "game/tuning/screens/material_slots_select_widget.h"
#include "game/tuning/screens/tuning_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/world/gizmo/move_rotate_scale_panel.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/world/cameras/camera_touch_pad.h"

namespace game {

void DynamicAccessoryItemView::Layout(DynamicAccessoryItemView& row) {
    using namespace kit;
    // The click handler is on the whole row, so picture and label need none of their own. The
    // check mark becomes selectMask, which Init shows for the selected row only.
    Build(row, Clickable(Row({
                             ModelPicture().Size(size::largeIcon).Into(row.content),
                             Label().OneLine().Grow().Into(row.labelText),
                             Symbol(Icon::Check).Accent().Into(row.selectMask),
                         }).Padding(space::tight))
                   .OnClick(&DynamicAccessoryItemView::OnSelected));
}

namespace kit {
namespace {

using Self = DynamicAccessoriesDialog;

void Layout(Self& dialog) {
    // Has to be set before the dialog opens, because OnOpen makes both row pools from it.
    dialog.rowTemplate = &DynamicAccessoryItemView::Layout;
    // Both left-hand panels are built into one column; HideCatalogue, called at opening, leaves
    // only the installed list showing there.
    ScenePage(dialog, "Animated accessories", {
        Column({
            Panel({
                Row({Label("On the car").Grow(), Stat(Icon::LocalFireDepartment).Named("Count").Into(dialog.countText)}),
                Scroll(Column().Gap(space::none).ContentInto(dialog.installedContent)).MaxHeight(size::tile * 2.5f),
                EmptyState(Icon::LocalFireDepartment, "Nothing here yet: add an exhaust, a spray or a supercharger.")
                    .Into(dialog.emptyList),
                Button("Add", Icon::Add).Focused().OnClick(&Self::OnButtonAddAccessory),
                Widget(&TooltipWidget::Layout).Into(dialog.addAccLimitTooltip),
            }).Width(size::panel).Into(dialog.installedItemsPanel),
            Panel({
                Label("Add an accessory"),
                Column().Gap(space::none).ContentInto(dialog.catalogueContent),
                Button("Back", Icon::ArrowBack).OnClick(&Self::HideCatalogue),
            }).Width(size::panel).Into(dialog.addDynamicAccessoriesWidget),
        }).At(Anchor::Left, {space::screenEdge, 0}),
        Panel({
            Row({Label("Accessory").Grow(), Widget(&UIRedoUndoWidget::Layout).Into(dialog.redoUndoWidget)}),
            Widget(&MoveRotateScalePanelFull::Layout).Into(dialog.transformingPanel),
            Widget(&UIMaterialSlotsSelectWidget::Layout).Into(dialog.changeMaterialTypeWidget),
            Row({
                Button("Copy", Icon::ContentCopy).OnClick(&Self::CopySelectedAccessory),
                Button("Delete", Icon::Delete).Danger().OnClick(&Self::OnButtonDeleteSelectedAccessory),
            }),
            Widget(&TooltipWidget::Layout).Into(dialog.copyAccLimitTooltip),
        }).Width(size::panel).Into(dialog.installedAccessoriesEditPanel).At(Anchor::TopRight, {space::screenEdge, 0}),
    });
    AddTouchPad(dialog);
}

// Nothing refers to these two constants by name: constructing them at program start does the
// registering, so they must not be removed as unused.
const DialogTemplate<Self> registration(&Layout);
const TuningSection section({TuningMenu::DYNAMIC_ACCESSORIES, "Animated accessories", Icon::LocalFireDepartment,
                             &TuningDialog::OneWay<Self>});

} // namespace
} // namespace kit
} // namespace game
