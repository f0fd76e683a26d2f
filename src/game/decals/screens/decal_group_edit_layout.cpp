/*
 * Builds the controls for editing one decal group: the row of a decal, the tools for the chosen
 * decal, the surface picker, the two camera sticks and the page that holds them. The layout
 * functions create elements, store them in the public fields of their widgets, and tie clicks and
 * changes to methods of those same widgets. Behaviour therefore lives in the widget classes, which
 * rely on the fields filled here. Smaller layouts are nested in the page through Widget, and the
 * page is tied to its dialog by the registration object at the end.
 */
#include "engine/ui/ui_group.h"
#include "game/decals/screens/camera_side_widgets.h"
#include "game/decals/screens/decal_group_edit_dialog.h"
#include "game/decals/screens/nudge_widget.h"
#include "game/input/on_screen/sticks/touch_joystick_photo_cam.h"
#include "game/input/screens/elements/hint_elements.h"
#include "game/ui/controls/color_picker_widget.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/world/gizmo/move_rotate_scale_panel.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/small_widgets.h"

namespace game {
namespace {

// Half of this value is both the corner rounding of the plate and the radius handed to the
// joystick, so a change of size here keeps the two in step.
constexpr float stickSide = theme::size::tile * 0.6f;

/// A round plate with a knob that follows the finger or the pointer.
kit::Element Stick(std::string name, Icon icon, Ref<TouchJoystickPhotoCam> UICameraZoomWidget::* field) {
    using namespace kit;
    // The joystick component sits on the knob and not on the plate, so the node it belongs to is
    // the small circle in the middle. Rounding by half the knob's side is what turns the square
    // into a circle.
    const Element knob = Stack({Symbol(icon).Ink(color::onAccent).At(Anchor::Center)})
                             .Size(size::smallControl)
                             .Background(color::accent, size::smallControl / 2)
                             .At(Anchor::Center)
                             .With<TouchJoystickPhotoCam>([field](TouchJoystickPhotoCam& stick) {
                                 stick.radius = stickSide / 2;
                                 // The pointer to member lets one function serve both sticks: the
                                 // widget is looked up from the knob's node, and the stick is
                                 // stored in whichever field the caller named. The stick must
                                 // therefore be built somewhere under a UICameraZoomWidget.
                                 OwnerOf<UICameraZoomWidget>(stick.GetNode()).*field = stick;
                             });
    // The name is moved because it is a by-value parameter with no further use here.
    return Stack({knob}).Named(std::move(name)).Size(stickSide).Background(color::panel, stickSide / 2);
}

} // namespace

void UICameraZoomWidget::Layout(UICameraZoomWidget& widget) {
    using namespace kit;
    // The UiGroup is put on the outer row, so widget.uiGroup spans the key hints as well as both
    // sticks. The sticks differ in name, icon and target field: the first fills moveJoystick, the
    // second zoomJoystick.
    Build(widget, Row({
                      Column({
                          ActionHint("Camera/CameraLook", "Slide view"),
                          ActionHint("Camera/ViewNearer", "Nearer or further"),
                      }).Gap(space::tight),
                      Stick("Slide view", Icon::OpenWith, &UICameraZoomWidget::moveJoystick),
                      Stick("Nearer or further", Icon::ZoomIn, &UICameraZoomWidget::zoomJoystick),
                  })
                      .Gap(space::loose)
                      .With<UiGroup>()
                      .Into(widget.uiGroup));
}

// Runs for a row made from the list's itemTemplate. It leaves the picture and the name blank and
// creates the four badges regardless of the decal's state; what a particular decal shows is
// decided later through the stored fields.
void UIDecalItem::Layout(UIDecalItem& row) {
    using namespace kit;
    // The whole row is the choosable element, so a press on the picture, the name or a badge
    // counts as choosing the decal. Click passes it on to OnSelectCallback, which has to be set
    // before the row can be pressed.
    Build(row, Choosable(Row({
                             Picture().Size(size::smallControl).Into(row.image),
                             Label().OneLine().Grow().Into(row.groupName),
                             Badge("Mirrored").Into(row.mirrorBadge),
                             Badge("New").Into(row.badges.badgeNew),
                             Badge("Changed").Into(row.badges.badgeDirty),
                             Badge("Removed", color::danger).Into(row.badges.badgeRemoved),
                         }).Padding(space::normal, space::tight))
                   .Into(row.selectMask)
                   .OnClick(&UIDecalItem::Click));
}

// Copy, Delete and the two layer buttons end in callbacks held by the widget, so those must be
// supplied before the buttons are used. Lower arrives at the layer callback as false and Raise as
// true.
void UIDecalEditWidget::Layout(UIDecalEditWidget& widget) {
    using namespace kit;
    using Self = UIDecalEditWidget;
    // The nudge panel starts visible and the free transform panel starts inactive, which matches a
    // decal that is not placed freely. Both are kept in fields so that the widget can switch them
    // later.
    Build(widget,
          Column({
              Row({
                  Button("Copy", Icon::ContentCopy).Grow().Into(widget.buttonCopy).OnClick(&Self::Copy),
                  Button("Delete", Icon::Delete).Danger().Grow().Into(widget.buttonDelete).OnClick(&Self::Delete),
              }),
              Row({
                  Label("Over or under the others").Grow(),
                  IconButton(Icon::KeyboardDoubleArrowDown, "Lower").OnClick(&Self::LayerDown),
                  IconButton(Icon::KeyboardDoubleArrowUp, "Raise").OnClick(&Self::LayerUp),
              }).Gap(space::tight),
              Widget(&UINudgeWidget::Layout).Into(widget.nudgePanel),
              Widget(&MoveRotateScalePanelFull::Layout).Inactive().Into(widget.customTransformWidget),
              Widget(&ColorPickerWidget::Layout).Into(widget.colorWidget).On(&ColorPickerWidget::onValueChanged,
                                                                             &Self::OnColor),
          }));
}

void UIDecalPlacementButton::Layout(UIDecalPlacementButton& button) {
    using namespace kit;
    // Choice creates its own label inside the node, so the label has to be searched for among the
    // children instead of being bound with Into. Inactive children are included, so the label is
    // found even if it starts hidden.
    Build(button, Choice("").Into(button.button).Do([&button](Node& node) {
        button.text = node.GetComponentInChildren<UiText>(Inactive::Include);
    }).OnChange(&UIDecalPlacementButton::OnToggle));
}

void UIDecalPlacementWidget::Layout(UIDecalPlacementWidget& widget) {
    using namespace kit;
    // Stores the function that builds a button, not a button. The grid below starts empty, and the
    // surfaces to offer are not fixed in this layout.
    widget.buttonTemplate = &UIDecalPlacementButton::Layout;
    // The header row with the current surface toggles the dropdown; header and grid are separate
    // nodes, so the grid can be folded while the header stays in view.
    Build(widget, Column({
                      Clickable(Row({Label("Surface").Grow(), Label().Accent().Into(widget.textCurrentPlacement),
                                     Symbol(Icon::ArrowDropDown)})
                                    .Padding(space::normal, space::tight))
                          .Named("Surface")
                          .OnClick(&UIDecalPlacementWidget::ToggleDropdown)
                          .Into(widget.layoutCurrentPlacement),
                      Grid(size::thumbnail).Into(widget.layoutDropdown),
                  }));
}

namespace kit {
namespace {

using Self = UIDecalGroupEditDialog;

/// What fits below the title bar on the lowest screens; the rest scrolls.
constexpr float tallestPanel = 800;

// The scroll node owns the list widget, while the rows go into the column inside it. Keeping
// content separate means that rows can be replaced without touching the scroll area or the widget
// itself.
Element DecalsList() {
    return Scroll(Column().Gap(space::tight).Do([](Node& node) { OwnerOf<UIDecalsListViewWidget>(node).content = node; }))
        .With<UIDecalsListViewWidget>([](UIDecalsListViewWidget& list) { list.itemTemplate = &UIDecalItem::Layout; });
}

void Layout(Self& dialog) {
    // The list scrolls inside a panel that scrolls too: the list stops growing at size::tile, so a
    // long group does not push the buttons and the colour picker far down. The underside toggle
    // starts inactive and needs its node activated before it can be used.
    ScenePage(dialog, "Decal group", {
        Panel({Scroll(Column({
            DecalsList().Named("Decals").MaxHeight(size::tile).Into(dialog.decalsWidget),
            EmptyState(Icon::Image, "No decals in this group yet.").Into(dialog.emptyList),
            Button("Add decal", Icon::Add).Primary().Focused().OnClick(&Self::AddDecal),
            Widget(&UIDecalEditWidget::Layout).Into(dialog.decalEditWidget),
        }))}).Width(size::panel).MaxHeight(tallestPanel).At(Anchor::TopLeft, {space::screenEdge, 0}),
        Panel({
            Widget(&UIDecalPlacementWidget::Layout).Into(dialog.placementWidget),
            Toggle("Only its surfaces").Into(dialog.buttonShowAffectedPartsOnly).OnChange(&Self::ShowAffectedPartsOnly),
            Toggle("Mirrored").Into(dialog.buttonMirror).OnChange(&Self::ToggleMirror),
            Toggle("On the bed").Into(dialog.buttonAttachToBed).OnChange(&Self::ToggleAttachToBed),
            Toggle("Place freely").Into(dialog.buttonCustomTransform).OnChange(&Self::ToggleCustomTransform),
            Toggle("Underside").Inactive().Into(dialog.buttonShowBottom).OnChange(&Self::ShowBottom),
            Widget(&UIRedoUndoWidget::Layout).Into(dialog.undoRedoWidget),
            Caption("Drag a decal to move it, pinch to size it and twist to turn it. With a mouse: drag, the wheel "
                    "to size, Ctrl and the wheel to turn. Keys and pads use the buttons, and slide the view with the "
                    "number pad or the right stick, nearer with Page Up or the right trigger."),
        }).Width(size::sidebar).At(Anchor::TopRight, {space::screenEdge, 0}),
        Widget(&UICameraZoomWidget::Layout).Into(dialog.cameraZoomWidget).At(Anchor::BottomRight, {space::screenEdge, space::screenEdge}),
    });
}

// Constructing this object during static initialisation is what links the dialog type to Layout;
// nothing else here refers to that function.
const DialogTemplate<Self> registration(&Layout);

} // namespace
} // namespace kit
} // namespace game
