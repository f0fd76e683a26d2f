/*
 * Describes the look of the accessory groups screen and makes it known to the dialogs and the
 * tuning menu. The layout fills the dialog's Refs and ties the controls to its handlers: the list
 * and its buttons stand on the left, the pose tools and the community panel on the right. The two
 * constants at the end do the registering when they are constructed.
 */
#include "game/decals/accessories/screens/accessory_group_widgets.h"
#include "game/decals/accessories/screens/accessory_groups_view_dialog.h"
#include "game/tuning/screens/tuning_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/world/cameras/camera_touch_pad.h"

namespace game::kit {
namespace {

using Self = AccessoryGroupsViewDialog;

void Layout(Self& dialog) {
    // The dialog builds its pool of rows from this template and from groupsContent when it first
    // opens, so both have to be set here.
    dialog.groupTemplate = &AccGroupItemView::Layout;
    ScenePage(dialog, "Accessories", {
        Panel({
            Row({Label("Groups").Grow(), Stat(Icon::Widgets).Named("Parts").Into(dialog.groupsCountText)}),
            Scroll(Column().Gap(space::none).ContentInto(dialog.groupsContent)).MaxHeight(size::tile * 3),
            EmptyState(Icon::Widgets, "No accessories yet. Add a group to begin.").Into(dialog.emptyList),
            Row({
                Button("Add group", Icon::Add).Focused().Into(dialog.buttonAddGroup).OnClick(&Self::OnAddGroupAction),
                Button("Edit parts", Icon::Edit).Into(dialog.buttonEditGroup).OnClick(&Self::OnEditSelectedGroupAction),
            }),
            Row({
                Button("Rename", Icon::TextFields).Into(dialog.buttonRenameGroup).OnClick(&Self::OnRenameGroupAction),
                Button("Delete", Icon::Delete).Danger().Into(dialog.buttonDeleteGroup).OnClick(&Self::OnRemoveGroupAction),
            }),
            Toggle("On the bed").Into(dialog.buttonAttachToBed).OnChange(&Self::OnAttachToBedAction),
            Button("Community groups", Icon::Public).Into(dialog.buttonCommunityGroups)
                .OnClick(&Self::OnCommunityButtonAction),
        }).Width(size::panel).At(Anchor::Left, {space::screenEdge, 0}),
        Column({
            Widget(&UIAccessoryGroupEditWidget::Layout).Into(dialog.editWidget),
            Widget(&UIAccessoryGroupInfoWidget::Layout).Into(dialog.groupInfoWidget),
        }).Gap(space::normal).At(Anchor::TopRight, {space::screenEdge, 0}),
    });
    AddTouchPad(dialog);
}

// Nothing refers to these two constants by name: constructing them at start-up is what counts, so
// they must stay although they look unused.
const DialogTemplate<Self> registration(&Layout);
const TuningSection section({TuningMenu::ACCESSORIES, "Accessories", Icon::Widgets, &TuningDialog::OneWay<Self>});

} // namespace
} // namespace game::kit
