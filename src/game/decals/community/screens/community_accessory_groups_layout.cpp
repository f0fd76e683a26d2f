/*
 * Describes how the community browser looks, both the single row and the whole page, and ties the
 * controls to the dialog's fields and handlers. The page's layout stores the row's builder, and
 * the dialog's pool makes rows with it once a search has answered. The dialog uses the bound
 * fields without checking them, so each Into here has to stay as long as the dialog reads that
 * field.
 */
#include "game/decals/accessories/screens/accessory_group_widgets.h"
#include "game/decals/community/screens/community_accessory_groups_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/world/cameras/camera_touch_pad.h"

namespace game {

// The click handler wraps the whole row, so pressing any part of it chooses the group. The check
// mark is bound to selectMask, the node that Select switches on and off to show the choice.
void UICommunityAccessoryGroupItem::Layout(UICommunityAccessoryGroupItem& row) {
    using namespace kit;
    Build(row, Clickable(Row({
                             Symbol(Icon::Check).Accent().Into(row.selectMask),
                             Column({Label().Literal().OneLine().Into(row.groupName),
                                     Caption().Literal().OneLine().Into(row.vehicleReferenceName)})
                                 .Grow(),
                             Caption().OneLine().Into(row.installsCountText),
                         }).Padding(space::normal, space::tight))
                   .OnClick(&UICommunityAccessoryGroupItem::OnClick));
}

namespace kit {
namespace {

using Self = CommunityAccessoryGroupsDialog;

void Layout(Self& dialog) {
    // Only the function's address is stored and no row is built yet. It has to be set before
    // OnOpen, which passes the template to the pool.
    dialog.rowTemplate = &UICommunityAccessoryGroupItem::Layout;
    // The left panel searches and lists, and the right column deals with the chosen group. The
    // spinner row, the caption and the install and remove buttons are all declared together,
    // although they do not all show at once; UpdateSelectedGroupWidget picks among them, starting
    // with the call in OnOpen. The list grows to the height of three tiles and scrolls beyond
    // that.
    ScenePage(dialog, "Community groups", {
        Panel({
            Row({
                TextField("Group name", Icon::Search).Grow().Into(dialog.inputFindByName),
                IconButton(Icon::Search, "Find").OnClick(&Self::OnFindByNameAction),
            }),
            Row({
                Button("Newest", Icon::NewReleases).Focused().OnClick(&Self::OnShowLastCreatedGroupsAction),
                Button("Most installed", Icon::TrendingUp).OnClick(&Self::OnShowMostInstalledGroupsAction),
            }),
            Row({
                Button("Mine", Icon::Person).OnClick(&Self::OnShowMyGroupsAction),
                Button("Club", Icon::Groups).Into(dialog.buttonShowClubGroups).OnClick(&Self::OnShowClubGroups),
                Button("This car", Icon::DirectionsCar).OnClick(&Self::OnShowGroupsForVehicleAction),
            }),
            Spinner(size::icon).Into(dialog.searching),
            Scroll(Column().Gap(space::none).ContentInto(dialog.content)).MaxHeight(size::tile * 3),
            EmptyState(Icon::Public, "No group was found.").Into(dialog.emptyList),
        }).Width(size::panel).At(Anchor::Left, {space::screenEdge, 0}),
        Column({
            Widget(&UIAccessoryGroupInfoWidget::Layout).Into(dialog.infoWidget),
            Panel({
                Row({Spinner(size::icon), Caption("Installing...")}).Into(dialog.layoutInstalling),
                Caption("This group is on your car.").Into(dialog.layoutInstalled),
                Button("Install on my car", Icon::Download).Primary().Into(dialog.buttonInstallGroupOnVehicle)
                    .OnClick(&Self::OnInstallOnVehicleAction),
                Button("Remove from the community", Icon::Delete).Danger().Into(dialog.buttonRemoveGroup)
                    .OnClick(&Self::OnRemoveGroupAction),
                Button("Show or hide the car", Icon::Visibility).OnClick(&Self::OnToggleVehicleVisibilityAction),
            }).Width(size::panel),
        }).Gap(space::normal).At(Anchor::TopRight, {space::screenEdge, 0}),
    });
    AddTouchPad(dialog);
}

// Nothing refers to this object by name: constructing it at program start is what links the layout
// to the dialog's type, so it must stay even though it looks unused.
const DialogTemplate<Self> registration(&Layout);

} // namespace
} // namespace kit
} // namespace game
