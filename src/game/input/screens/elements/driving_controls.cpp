/*
 * Assembles the driving controls from a face, a component that passes on the input, and a movable
 * slot. The helpers add these layers one by one: Glass or Artwork gives the look, ForAxis or
 * ForAction ties the control to an axis or an action, and Movable places it. The offsets are
 * measured from the bottom corners to the middle of a control, so those on the right have a
 * negative x.
 */
#include "game/input/screens/elements/driving_controls.h"

#include "engine/base/text/enum_name.h"
#include "game/input/on_screen/buttons/axis_touch_input_button.h"
#include "game/input/on_screen/buttons/ui_input_button_touch_handler.h"
#include "game/input/on_screen/buttons/ui_input_indicator_button_colored.h"
#include "game/input/on_screen/gear_widget.h"
#include "game/input/on_screen/touch_steering_wheel.h"
#include "game/input/screens/art/hardware.h"
#include "game/input/screens/elements/control_parts.h"
#include "game/ui/kit/kit.h"

namespace game::kit {
namespace {

using enum BravikGameUIButtons;

constexpr Vec2 bottomLeft{0, 0};
constexpr Vec2 bottomRight{1, 0};

constexpr Vec2 arrowSize{180};
constexpr Vec2 wheelSize{360};
constexpr Vec2 throttleSize{136, 270};
constexpr Vec2 brakeSize{176, 170};
constexpr Vec2 largeButton{124};
constexpr Vec2 smallButton{96};
constexpr float iconShare = 0.55f; // of a round button

/// Dark glass that lights up while it is held.
template <class Control = Selectable>
Element Glass(Element face, float cornerRadius = infinity) {
    return Dress(face.With<Control>(), Emphasis::Overlay, cornerRadius).template Edit<UiImage>([](UiImage& image) {
        image.outline = {color::track, 2};
    });
}

Element RoundFace(std::string name, Icon icon, Vec2 size) {
    // The icon scales with the button: an arrow of 180 gets one of 99, a small button of 96 one of
    // about 53.
    return Stack({Symbol(icon, size.x * iconShare).At(Anchor::Center)}).Named(std::move(name)).Size(size.x);
}

Element Captioned(std::string name, Icon icon, float iconSize, std::string caption) {
    return Column({Symbol(icon, iconSize), Caption(std::move(caption)).Ink(color::text).Centered().OneLine()})
        .Named(std::move(name))
        .Gap(space::none)
        .Justify(Align::Center);
}

Element ForAxis(Element control, AxisDirection direction, AxisType type) {
    // Opposite controls share a direction and differ in type: left and right are both Horizontal,
    // throttle and brake both Vertical, each pair with NEGATIVE and POSITIVE.
    return control.Unfocusable().With<AxisTouchInputButton>([=](AxisTouchInputButton& button) {
        button.dir = direction;
        button.axisType = type;
    });
}

Element ForAction(Element control, UIInputButtonAction action) {
    return control.With<UiGroup>().With<UIInputButtonTouchHandler>(
        [action](UIInputButtonTouchHandler& handler) { handler.buttonAction = action; });
}

Element Arrow(std::string name, Icon icon, AxisType type) {
    return ForAxis(Glass(RoundFace(std::move(name), icon, arrowSize)), AxisDirection::Horizontal, type);
}

Element Pedal(std::string name, std::string label, AxisType type) {
    Element pedal = Stack({Label(std::move(label)).At(Anchor::Bottom, {0, space::loose})}).Named(std::move(name));
    pedal.With<Artwork>([](Artwork& artwork) {
        // A pedal has no glass behind it, so its drawing has to catch the touches; an Artwork does
        // not do so by default.
        artwork.catchesPointer = true;
        // The drawing asks for the held state each time it is painted, so the pedal needs no state
        // of its own.
        artwork.drawing = [node = Ref(artwork.GetNode())](Painter& painter, const Rect& area) {
            hardware::PaintPedal(painter, area, IsHeld(*node));
        };
    });
    return ForAxis(pedal, AxisDirection::Vertical, type);
}

Element GearButton(std::string name, Icon icon, void (GearWidget::*shift)() const) {
    // A gear is shifted by a click, so this glass is built on a Button instead of the default
    // Selectable, which the other controls combine with a touch component.
    return Glass<engine::Button>(Captioned(std::move(name), icon, size::icon, "GEAR")).Unfocusable().OnClick(shift);
}

} // namespace

Element SteeringArrows() {
    const Element left = Arrow("SteerLeft", Icon::ChevronLeft, AxisType::NEGATIVE);
    const Element right = Arrow("SteerRight", Icon::ChevronRight, AxisType::POSITIVE);
    // With a size of 180 the arrows span 10 to 190 and 214 to 394 from the left, which leaves a
    // gap of 24.
    return Element("SteeringArrows")
        .Add(Movable(LEFT, bottomLeft, {100, 100}, arrowSize, left))
        .Add(Movable(RIGHT, bottomLeft, {304, 100}, arrowSize, right));
}

Element SteeringWheel() {
    Element picture =
        Drawn(&hardware::PaintSteeringWheel).Edit<Artwork>([](Artwork& artwork) { artwork.catchesPointer = true; });
    const Element wheel = Element("Wheel", {picture}).With<TouchSteeringWheel>([](TouchSteeringWheel& control) {
        // The control finds its picture as the first child, so anything added to the wheel has to
        // come after it.
        control.picture = control.GetNode().Child(0);
    });
    // The wheel spans 20 to 380 from the left and thus takes the same corner as the arrows; shown
    // together, they would overlap.
    return Element("SteeringWheel", {Movable(STEERING_WHEEL, bottomLeft, {200, 185}, wheelSize, wheel)});
}

Element Pedals() {
    const Element handbrake = Glass(RoundFace("Handbrake", Icon::LocalParking, largeButton)).Unfocusable();
    // The brake ends 170 above the bottom and the handbrake starts at 256 - 62 = 194. That gap of
    // 24 also separates the brake from the throttle beside it, so a change of size calls for new
    // offsets.
    return Element("Pedals")
        .Add(Movable(FORWARD, bottomRight, {-72, 135}, throttleSize, Pedal("Throttle", "GAS", AxisType::POSITIVE)))
        .Add(Movable(BACK, bottomRight, {-252, 85}, brakeSize, Pedal("Brake", "BRAKE", AxisType::NEGATIVE)))
        .Add(Movable(HANDBRAKE, bottomRight, {-252, 256}, largeButton,
                     ForAction(handbrake, UIInputButtonAction::HANDBRAKE)));
}

Element Nitro() {
    const Element button =
        Glass(Captioned("Nitro", Icon::Whatshot, size::smallControl, "NITRO")).Unfocusable().With<NitroButton>();
    // The button starts at 356 - 62 = 294, again 24 above the throttle, which ends at 270.
    return Element("NitroControls", {Movable(BOOST, bottomRight, {-72, 356}, largeButton, button)});
}

Element Gears() {
    const Element up = GearButton("GearUp", Icon::Add, &GearWidget::GearUp);
    const Element down = GearButton("GearDown", Icon::Remove, &GearWidget::GearDown);
    // Both buttons name methods of GearWidget, and the one widget they share sits on this common
    // parent.
    return Element("Gears")
        .Add(Movable(GEAR_UP, bottomRight, {-404, 156}, smallButton, up))
        .Add(Movable(GEAR_DOWN, bottomRight, {-404, 48}, smallButton, down))
        .With<UiGroup>()
        .With<GearWidget>();
}

Element CarButtons() {
    const Element lights = CarButton(Icon::Lightbulb, UIInputButtonAction::LIGHT);
    const Element camera = CarButton(Icon::Videocam, UIInputButtonAction::CHANGE_CAMERA);
    const Element reset = CarButton(Icon::Replay, UIInputButtonAction::RESET_CAR);
    // CarButton leaves its buttons focusable, so focus is switched off here for the whole group.
    return Element("CarButtons")
        .Add(Movable(ENABLE_LIGHT, bottomRight, {-72, 490}, smallButton, lights))
        .Add(Movable(CHANGE_VIEW, bottomRight, {-72, 600}, smallButton, camera))
        .Add(Movable(RESET_POSITION, bottomRight, {-72, 710}, smallButton, reset))
        .Unfocusable();
}

Element EspButton() {
    // Unlike the other controls here, this one and CarButton come without a Movable slot, so
    // whoever uses them decides on their place.
    return Glass(Captioned("ESP", Icon::Shield, size::icon * 2 / 3, "ESP").Size(smallButton.x))
        .Unfocusable()
        .With<UIInputIndicatorButtonColored>([](UIInputIndicatorButtonColored& lamp) {
            // Captioned puts the icon first, so child 0 is the icon and the lamp colours that, not
            // the caption.
            lamp.img = PartOf<UiImage>(lamp.GetNode().Child(0));
            lamp.enabledColor = color::accent;
            lamp.disabledColor = color::muted;
        });
}

Element CarButton(Icon icon, UIInputButtonAction action) {
    // The button is named after its action, so renaming an enumerator also renames the element.
    return ForAction(Glass(RoundFace(EnumName(action), icon, smallButton)), action);
}

} // namespace game::kit
