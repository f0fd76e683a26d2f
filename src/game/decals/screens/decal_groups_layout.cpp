/*
 * Builds the page that lists the car's decal groups, the row of one group, and the buttons that
 * choose a camera side. The side buttons are used twice: with a free view in the page's corner,
 * and without it in the pop-up that asks where a new group belongs. Rows are not created here; the
 * list receives a template and a parent node and fills itself later. Two static objects at the end
 * tie the page to its dialog and give it an entry in the tuning menu.
 */
#include "game/decals/screens/camera_side_widgets.h"
#include "game/decals/screens/decal_groups_view_dialog.h"
#include "game/tuning/screens/tuning_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

using Switcher = UICameraSideSwitcherWidget;

// Makes one side button from two pointers to members: mark names the toggle field that receives
// the button's toggle, and choose names the method run on a click. For the left button these are
// checkMarkLeft and Left. Passing a mismatched pair would compile, but the mark and the action
// would then belong to different sides.
kit::Element Side(std::string text, Icon icon, Ref<engine::Toggle> Switcher::* mark, void (Switcher::*choose)()) {
    using namespace kit;
    // The owner is looked up from the node, so this works for whichever switcher the button ends
    // up under, and the same code can fill two separate widgets on one page.
    return Choice(std::move(text), icon)
        .Do([mark](Node& node) { OwnerOf<Switcher>(node).*mark = PartOf<engine::Toggle>(node); })
        .OnClick(choose);
}

// The free view is optional because a new group has to be given a definite side, while the camera
// on the main page may also look from elsewhere.
kit::Element Sides(bool withFree) {
    using namespace kit;
    Elements sides{
        Side("Left", Icon::ArrowBack, &Switcher::checkMarkLeft, &Switcher::Left),
        Side("Right", Icon::ArrowForward, &Switcher::checkMarkRight, &Switcher::Right),
        Side("Top", Icon::ArrowDownward, &Switcher::checkMarkTop, &Switcher::Top),
        Side("Front", Icon::DirectionsCar, &Switcher::checkMarkFront, &Switcher::Front),
        Side("Back", Icon::SwapVert, &Switcher::checkMarkBack, &Switcher::Back),
    };
    // With withFree false the row has five buttons and checkMarkCustom is not assigned, so code
    // that touches that field must allow for it being unset.
    if (withFree)
        sides.push_back(Side("Free view", Icon::Explore, &Switcher::checkMarkCustom, &Switcher::Custom));
    return Row(std::move(sides)).Gap(space::tight);
}

} // namespace

// The usual form of the switcher, with six buttons. The pop-up skips this function and builds its
// widget from Sides(false) instead.
void UICameraSideSwitcherWidget::Layout(UICameraSideSwitcherWidget& widget) {
    kit::Build(widget, Sides(true));
}

// Creates the parts of a group's row without any data; UIDecalGroupItemView::Init fills them in
// and decides which badges and pictures are visible.
void UIDecalGroupItemView::Layout(UIDecalGroupItemView& row) {
    using namespace kit;
    using Self = UIDecalGroupItemView;
    // The large model picture stands beside a column of two lines: the small picture with the
    // name, then side, surface and badges. The name is marked Literal because it is typed by the
    // player, unlike the fixed texts around it. The Spacer pushes the badges to the far end of
    // their line.
    Build(row, Choosable(Row({
                             ModelPicture().Size(size::largeIcon).Into(row.preview3DHolder),
                             Column({
                                 Row({Picture().Size(size::icon).Into(row.image),
                                      Label().Literal().OneLine().Grow().Into(row.groupName)})
                                     .Gap(space::tight),
                                 Row({
                                     Caption().OneLine().Into(row.groupSidePosition),
                                     Caption("·"),
                                     Caption().OneLine().Into(row.groupPlacement),
                                     Spacer(),
                                     Badge("Copy", color::muted).Into(row.badgeCopy),
                                     Badge("Mirrored").Into(row.badgeMirror),
                                     Badge("On the bed", color::muted).Into(row.badgeAttachedToBed),
                                     Badge("New").Into(row.badges.badgeNew),
                                     Badge("Changed").Into(row.badges.badgeDirty),
                                     Badge("Removed", color::danger).Into(row.badges.badgeRemoved),
                                 }).Gap(space::tight),
                             }).Grow(),
                         }).Padding(space::tight))
                   .Into(row.selectMask)
                   .OnClick(&Self::Click));
}

namespace kit {
namespace {

using Self = UIDecalGroupsViewDialog;

Element GroupsList() {
    // The column becomes the list's parent, and the list destroys that node's children whenever it
    // is filled. Nothing permanent may be put in this column, which is why the empty message is a
    // separate element of the panel.
    return Scroll(Column().Gap(space::tight).Do([](Node& node) { OwnerOf<UIDecalGroupsViewWidget>(node).parent = node; }))
        .With<UIDecalGroupsViewWidget>([](UIDecalGroupsViewWidget& list) {
            // The template has to be in place before the dialog first fills the list, since rows
            // are created through it.
            list.itemTemplate = &UIDecalGroupItemView::Layout;
        });
}

// The side pop-up starts inactive, and the dialog later shows either it or the two other panels,
// which is why all three are stored as separate nodes. The buttons for the selected group share
// one column, layoutEditSelectedGroup, so that they can be hidden together when no group is
// selected. The plus before the pop-up's lambda turns it into a plain function pointer, the same
// form as the &Layout arguments elsewhere.
void Layout(Self& dialog) {
    ScenePage(dialog, "Decals", {
        Panel({
            Row({Label("Decals on the car").Grow(), Label().Accent().Into(dialog.textDecalsLimit)}),
            GroupsList().Named("Groups").MaxHeight(size::card).Into(dialog.decalGroupsViewWidget),
            EmptyState(Icon::Layers, "No decals yet. A group holds decals placed from one side.").Into(dialog.emptyList),
            Button("New group", Icon::Add).Primary().Focused().OnClick(&Self::NewGroup),
            Column({
                Row({
                    Button("Edit", Icon::Edit).Grow().OnClick(&Self::EditSelectedGroup),
                    Button("Rename").Grow().OnClick(&Self::RenameGroup),
                    Button("Remove").Danger().Grow().OnClick(&Self::RemoveSelectedGroup),
                }),
                Toggle("Mirrored").Into(dialog.buttonMirrorSelectedGroup).OnChange(&Self::ToggleMirror),
                Toggle("On the bed").Into(dialog.buttonAttachToBedSelectedGroup).OnChange(&Self::ToggleAttachToBed),
            }).Into(dialog.layoutEditSelectedGroup),
        }).Width(size::panel).At(Anchor::TopLeft, {space::screenEdge, 0}).Into(dialog.layoutGroups),
        Panel({Widget(&UICameraSideSwitcherWidget::Layout).Named("View").Into(dialog.cameraSideSwitcherWidget)})
            .At(Anchor::BottomRight, {space::screenEdge, space::screenEdge}).Into(dialog.layoutView),
        Panel({
            Heading("Which side is the new group for?"),
            Caption("Its decals are placed from there, and the camera looks from there."),
            Widget(+[](UICameraSideSwitcherWidget& widget) { Build(widget, Sides(false)); })
                .Named("Sides").Into(dialog.cameraSideSwitcherWidgetByPopUp),
            Actions({Button("Cancel", Icon::Close).OnClick(&Self::CancelSidePopUp)}),
        }).Inactive().At(Anchor::Center).Into(dialog.layoutSelectSidePopUp),
    });
}

// Links the dialog type to the Layout above as soon as static objects are constructed, before a
// dialog can be opened.
const DialogTemplate<Self> registration(&Layout);
// Adds the page to the tuning menu under VINYLS. The last argument is the function that opens it,
// instantiated for this dialog.
const TuningSection section({TuningMenu::VINYLS, "Decals", Icon::Layers, &TuningDialog::OneWay<Self>});

} // namespace
} // namespace kit
} // namespace game
