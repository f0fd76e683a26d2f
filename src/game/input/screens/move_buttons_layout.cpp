/*
 * Builds the layout editor from the same elements that the driving screen uses. Once the copies
 * stand, each is made inert and gets a frame to drag and an eye to switch it off. Tabs below
 * choose which of the controls that share a place is shown. The copies must exist before the
 * controller collects them, and before the tabs look them up by name.
 */
#include "game/input/screens/elements/control_parts.h"
#include "game/input/screens/elements/driving_controls.h"
#include "game/input/screens/elements/hydraulics_controls.h"
#include "game/input/screens/move_buttons_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/helpers/ui_helpers.h"

namespace game::kit {
namespace {

constexpr float eyeSize = 44;
constexpr float frameStroke = 3;

// The negative fill puts the outline just outside the control, by its own stroke of 3. The frame
// compares itself with the controller's selection at each painting, so a new selection needs no
// message to the old one.
Element Frame(ButtonPosSaver& saver) {
    return Drawn([copy = Ref(saver)](Painter& painter, const Rect& area) {
        const bool selected = copy->controller->selectedButton == copy;
        painter.Draw(Sprite::Outline(theme::radius::card, frameStroke), area, selected ? color::accent : color::track);
    }).Fill(-frameStroke).Edit<Artwork>([](Artwork& frame) { frame.catchesPointer = true; });
}

// Works as a toggle whose icon is its only sign of state: the colours for "on" are removed, and
// the picture changes between an open and a crossed-out eye.
Element EyeToggle() {
    return Choosable(Stack({Symbol(Icon::Visibility, space::loose).At(Anchor::Center)}))
        .Named("Shown")
        .Size(eyeSize)
        .At(Anchor::TopLeft, Vec2(-space::tight))
        .Edit<engine::Toggle>([](engine::Toggle& toggle) {
            SetFace(toggle, theme::LookOf(Emphasis::Overlay).face);
            toggle.onColors.reset();
            // The icon is the first child of the stack, so it has to stay there.
            UiImage& eye = PartOf<UiImage>(toggle.GetNode().Child(0));
            toggle.onShowValue.SubscribePermanently(Bind(&eye, [&eye](bool on) {
                eye.sprite = theme::SpriteOf(on ? Icon::Visibility : Icon::VisibilityOff);
            }));
        });
}

/// The control itself only shows; the pointer goes to a frame around it.
void MakeEditable(ButtonPosSaver& saver) {
    // The group goes on the first child, the control, and not on the node itself, or the frame and
    // the eye would be switched off with it. The eye is added last and so lies above the frame,
    // which would otherwise take its clicks.
    Node& node = saver.GetNode();
    saver.isSaver = true;
    saver.canvas = node.Child(0).AddComponent<UiGroup>();
    saver.canvas->interactable = false;
    saver.canvas->blocksPointer = false;
    Frame(saver).AddTo(node);
    EyeToggle().Into(saver.toggleOnOff).AddTo(node);
}

void LayoutCopies(ButtonPosSizeController& controller) {
    Hud(controller, {
        SteeringArrows(), SteeringWheel(), Pedals(), Nitro(), Gears(), CarButtons(),
        Element("Switches", {SuspensionPanel({SwitchBox()})}), LiftSticks(),
    });
    // Finds only what `Hud` has already built; a control added later would get neither frame nor
    // eye.
    controller.FindAllButtons();
    for (const Ref<ButtonPosSaver>& saver : controller.buttons)
        MakeEditable(*saver);
}

/// Some controls share a place, since a player sees only one of them at a time.
Element Alternative(MoveButtonsDialog& dialog, std::string text, std::string copies) {
    // `copies` must be the name of a node beneath the controller, since the result of the search
    // is used directly. The tab then shows or hides that whole node, apart from the eye, which
    // belongs to the single control.
    return Choice(std::move(text)).Edit<engine::Toggle>([&dialog, copies](engine::Toggle& toggle) {
        UiGroup& group = dialog.controller->GetNode().FindDescendant(copies)->GetOrAddComponent<UiGroup>();
        toggle.onShowValue.SubscribePermanently(Bind(&group, [&group](bool on) { ShowOrHide(group, on); }));
    });
}

void Layout(MoveButtonsDialog& dialog) {
    Page(dialog, "On-screen layout", {
        Widget(&LayoutCopies).Into(dialog.controller).Fill(),
        Column({
            Text("Drag a control to move it. Pinch or turn the mouse wheel to resize it.\nThe eye shows or hides it.")
                .Muted().Centered(),
            Actions({
                TabBar({Alternative(dialog, "Arrows", "SteeringArrows"), Alternative(dialog, "Wheel", "SteeringWheel")}),
                TabBar({Alternative(dialog, "Switches", "Switches"), Alternative(dialog, "Sliders", "LiftSticks")}),
            }),
        }).Gap(space::loose).Width(size::widePopUp).AlignSelf(Align::Center),
    }, {
        Button("Reset", Icon::RestartAlt).OnClick(&MoveButtonsDialog::ResetToDefault),
        Button("Save", Icon::Check).Primary().OnClick(&MoveButtonsDialog::CloseAndSaveChanges),
    });
    dialog.controller->GetNode().SetSiblingIndex(0); // no copy can be dragged over the way out
}

const DialogTemplate<MoveButtonsDialog> registration(&Layout);

} // namespace
} // namespace game::kit
