/*
 * Builds the controls of the part editing screen: a row of the list, the tool panel and the page
 * that holds both. `Into` puts each control in the field through which the dialog code later
 * reaches it, and `OnClick` and `OnChange` tie it to a handler. The dialog code uses most of these
 * fields without a null check, so a control removed here must also go from there. Nothing is
 * filled with data at this stage; that happens when the dialog opens.
 */
#include "game/decals/accessories/screens/accessory_group_edit_dialog.h"
#include "game/tuning/screens/material_slots_select_widget.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/world/gizmo/move_rotate_scale_panel.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/world/cameras/camera_touch_pad.h"

namespace game {

void AccessoryItemView::Layout(AccessoryItemView& row) {
    using namespace kit;
    // The whole row takes the click, not just the picture. The check mark is the `selectMask` that
    // `Select` switches on for the chosen part.
    Build(row, Clickable(Row({
                             ModelPicture().Size(size::largeIcon).Into(row.preview3DHolder),
                             Column({Label().OneLine().Into(row.groupName), Caption().OneLine().Into(row.groupText)})
                                 .Grow(),
                             Badge("New").Into(row.badges.badgeNew),
                             Badge("Changed", color::muted).Into(row.badges.badgeDirty),
                             Badge("Removed", color::muted).Into(row.badges.badgeRemoved),
                             Symbol(Icon::Check).Accent().Into(row.selectMask),
                         }).Padding(space::tight))
                   .OnClick(&AccessoryItemView::OnClick));
}

void AccessoryEditWidget::Layout(AccessoryEditWidget& widget) {
    using namespace kit;
    using Self = AccessoryEditWidget;
    // The panel starts hidden, and `UpdateViewsOfSelected` shows it once a part is selected. The
    // three nested widgets bring their own layouts, and `Init` connects them to the history, the
    // gizmo and the paint slots.
    Build(widget, Panel({
                      Row({Label("Part").Grow(), Widget(&UIRedoUndoWidget::Layout).Into(widget.redoUndoWidget)}),
                      Widget(&MoveRotateScalePanelFull::Layout).Into(widget.transformingPanel),
                      Widget(&UIMaterialSlotsSelectWidget::Layout).Into(widget.changeMaterialTypeWidget),
                      Toggle("Mirror").Into(widget.buttonMirror).OnChange(&Self::OnMirrorToggled),
                      Row({
                          Button("Copy", Icon::ContentCopy).Into(widget.buttonCopy).OnClick(&Self::OnCopy),
                          Button("Delete", Icon::Delete).Danger().Into(widget.buttonDelete).OnClick(&Self::OnDelete),
                      }),
                  })
                      .Width(size::panel)
                      .Hidden());
}

namespace kit {
namespace {

using Self = AccessoryGroupEditDialog;

void Layout(Self& dialog) {
    // Only the recipe for a row is stored here. `OnOpen` makes the pool from it and from
    // `content`, so both must be set before the dialog opens.
    dialog.itemTemplate = &AccessoryItemView::Layout;
    // The list scrolls once it is taller than three tiles, which keeps the add button and the bed
    // toggle in view below a long list. The tools sit at the opposite edge, leaving the middle of
    // the scene free for the gizmo.
    ScenePage(dialog, "Accessory parts", {
        Panel({
            Row({Label().Literal().OneLine().Grow().Into(dialog.groupTitle),
                 Stat(Icon::Widgets).Named("Parts").Into(dialog.textPartsLimitCount)}),
            Scroll(Column().Gap(space::none).ContentInto(dialog.content)).MaxHeight(size::tile * 3),
            EmptyState(Icon::Widgets, "This group has no parts yet.").Into(dialog.emptyList),
            Button("Add part", Icon::Add).Focused().Into(dialog.addAccessoryButton).OnClick(&Self::OnAddAccessoryAction),
            Toggle("On the bed").Into(dialog.buttonAttachToBed).OnChange(&Self::OnAttachToBedAction),
        }).Width(size::panel).At(Anchor::Left, {space::screenEdge, 0}),
        Widget(&AccessoryEditWidget::Layout).Into(dialog.accessoryEditWidget).At(Anchor::TopRight, {space::screenEdge, 0}),
    });
    AddTouchPad(dialog);
}

// Nothing calls this object by name: its constructor hands `Layout` over during static
// initialisation, which ties the layout to the dialog's type.
const DialogTemplate<Self> registration(&Layout);

} // namespace
} // namespace kit
} // namespace game
