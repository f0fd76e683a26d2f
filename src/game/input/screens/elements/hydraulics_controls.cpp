/*
 * Turns a table of circuits into panels of switches and hop buttons, and builds four sliders
 * beside them. Each circuit becomes one labelled column, whose controls carry suspension handlers
 * that name the axle, the side and the move. The drawings keep no state of their own: they ask at
 * each painting which control is held. The sliders work differently, as each stick enters itself
 * in a field of the component that `LiftSticks` puts on their common parent.
 */
#include "game/input/screens/elements/hydraulics_controls.h"

#include "engine/base/text/enum_name.h"
#include "game/input/on_screen/buttons/ui_input_button_suspension_handler.h"
#include "game/input/on_screen/sticks/lift_stick_listeners.h"
#include "game/input/screens/art/hardware.h"
#include "game/input/screens/elements/control_parts.h"
#include "game/ui/kit/kit.h"
#include "game/ui/theme/interface_sounds.h"

namespace game::kit {
namespace {

// The height is the sum of a switch box's parts: margins of 16 above and below, lettering of 32
// and a switch of 136 make 200. A change to one of them has to be matched here.
constexpr Vec2 panelSize{920, 200};
constexpr Vec2 switchSize{84, 136};
constexpr float hopButtonSize = 66;
constexpr float letteringSize = 22;
constexpr float letteringHeight = 32;
constexpr float legendWidth = 78;
constexpr Vec2 plateMargin{32, 16};

// No taller than the switch box, which stands just below the car as the city's camera shows it.
constexpr Vec2 stickSize{170, panelSize.y};
constexpr Vec2 knobSize{76, 36};
// The way from the middle to either end, so a slot is twice this long, or 88, plus some room at
// the ends.
constexpr float stickTravel = 44;

/// The wheels that one switch works.
struct Circuit {
    // Forms the node names, as in "DropRearLeft", while `label` is what the player reads.
    const char* name;
    const char* label;
    SuspensionHandlerButton axle;
    WheelSide side;
};

using Axle = SuspensionHandlerButton;

// `TWO` stands for both axles in the third column and for both sides in the fourth: "Left" is the
// left wheel of each axle, and "All" is all four wheels.
constexpr Circuit pairs[] = {
    {"Front", "FRONT", Axle::FRONT, WheelSide::TWO}, {"Rear", "REAR", Axle::BACK, WheelSide::TWO},
    {"Left", "LEFT", Axle::TWO, WheelSide::LEFT},    {"Right", "RIGHT", Axle::TWO, WheelSide::RIGHT},
    {"All", "ALL", Axle::TWO, WheelSide::TWO},
};

constexpr Circuit corners[] = {
    {"FrontLeft", "FL", Axle::FRONT, WheelSide::LEFT},
    {"FrontRight", "FR", Axle::FRONT, WheelSide::RIGHT},
    {"RearLeft", "RL", Axle::BACK, WheelSide::LEFT},
    {"RearRight", "RR", Axle::BACK, WheelSide::RIGHT},
};

enum class Move { Lift, Drop, Hop };

// Which rows a box has. `Channel` and `Legend` both go by it, so that the words stay beside their
// controls.
struct Fittings {
    bool switches = false;
    bool hopButtons = false;
};

Element Engraved(std::string text) {
    return Label(std::move(text))
        .Ink(hardware::engraving)
        .Centered()
        .Height(letteringHeight)
        .Edit<UiText>([](UiText& label) { label.EditStyle().size = letteringSize; });
}

// The plate itself takes the pointer, so a touch between two controls ends here and does not reach
// what lies behind.
Element OnPlate(Element content) {
    return content.With<Artwork>([](Artwork& plate) {
        plate.drawing = &hardware::PaintPlate;
        plate.catchesPointer = true;
    });
}

// A lift is the case with neither flag set. A hop is the one move that cannot be held.
UIInputButtonSuspensionHandler& AddHandler(Node& node, Axle axle, WheelSide side, Move move) {
    auto& handler = node.AddComponent<UIInputButtonSuspensionHandler>();
    handler.type = axle;
    handler.side = side;
    handler.isNegative = move == Move::Drop;
    handler.isHop = move == Move::Hop;
    handler.canHoldButton = move != Move::Hop;
    return handler;
}

/// Makes it the control for that move, named as in "LiftFront".
Element Wired(Element element, const Circuit& circuit, Move move, float cornerRadius) {
    element.Named(EnumName(move) + circuit.name).With<Selectable>();
    return Dress(element, Emphasis::Quiet, cornerRadius).Do([circuit, move](Node& node) {
        // The hub lifts one axle at a time, so a switch for both has a pole for each.
        const bool twoPoles = circuit.axle == Axle::TWO && move != Move::Hop;
        // "Left" with `Lift` gets two handlers, one for the back axle and one for the front, both
        // for the left side. "Left" with `Hop` gets a single handler whose axle stays `TWO`.
        if (twoPoles)
            AddHandler(node, Axle::BACK, circuit.side, move);
        // Only this handler gets the sound, so a switch with two poles does not play it twice.
        AddHandler(node, twoPoles ? Axle::FRONT : circuit.axle, circuit.side, move).onHoldBegan.Subscribe([] {
            theme::Play(theme::Sound::Toggle);
        });
    });
}

// Two invisible-edged halves take the touches, and one lever drawn across both shows the result.
Element ToggleSwitch(const Circuit& circuit) {
    const auto half = [&](Move move, Icon arrow, Anchor end) {
        const Element mark = Symbol(arrow).Ink(hardware::engraving.WithAlpha(0.7f)).At(end, {0, -space::tight});
        return Wired(Stack({mark}), circuit, move, theme::radius::control).Grow();
    };
    // The halves must stay children 0 and 1 of the column, with the lever after them. Holding the
    // upper half gives 1, the lower one -1, and neither or both give 0, which is the middle
    // position.
    const Element lever = Element("Lever").Fill().With<Artwork>([](Artwork& artwork) {
        artwork.drawing = [halves = artwork.GetNode().Parent()](Painter& painter, const Rect& area) {
            hardware::PaintToggleSwitch(painter, area, IsHeld(halves->Child(0)) - IsHeld(halves->Child(1)));
        };
    });
    return Column({half(Move::Lift, Icon::ExpandLess, Anchor::Top), half(Move::Drop, Icon::ExpandMore, Anchor::Bottom),
                   lever})
        .Gap(space::none)
        .Height(switchSize.y);
}

// The cap only draws. The handler sits on its parent, so that is the node whose hold it asks for.
Element HopButton(const Circuit& circuit) {
    const Element cap = Element("Cap").With<Artwork>([](Artwork& artwork) {
        artwork.drawing = [button = artwork.GetNode().Parent()](Painter& painter, const Rect& area) {
            hardware::PaintPushButton(painter, area, IsHeld(*button));
        };
    });
    return Wired(Stack({cap}), circuit, Move::Hop, infinity).Size(hopButtonSize).AlignSelf(Align::Center);
}

// From top to bottom: label, switch, gap, hop button, with the parts left out that the box does
// not have.
Element Channel(const Circuit& circuit, Fittings fittings) {
    Element column = Column({Engraved(circuit.label)}).Named(circuit.name).Gap(space::none).Width(switchSize.x);
    if (fittings.switches)
        column.Add(ToggleSwitch(circuit));
    if (fittings.hopButtons)
        column.Add(Element("Gap").Height(space::tight)).Add(HopButton(circuit));
    return column;
}

// Repeats the heights of a `Channel` without its label. Aligned to the bottom, "UP" and "DOWN"
// thus stand beside the switches and "HOP" beside the hop buttons; a changed height or gap in one
// needs the same change in the other.
Element Legend(Fittings fittings) {
    Element column = Column().Named("Legend").Gap(space::none).Width(legendWidth).AlignSelf(Align::End);
    if (fittings.switches)
        column.Add(Column({Engraved("UP"), Spacer(), Engraved("DOWN")}).Padding(0, space::normal).Height(switchSize.y));
    if (fittings.hopButtons)
        column.Add(Element("Gap").Height(space::tight)).Add(Engraved("HOP").Height(hopButtonSize));
    return column;
}

Element Groove() {
    return Drawn(&hardware::PaintGroove).Width(space::tight).AlignSelf(Align::Stretch);
}

// The nine channels of 84 and the legend of 78 take 834 of the 856 units between the side margins.
// The groove and the spacer have to fit into the remaining 22, so a wider switch or a tenth
// circuit needs a wider panel.
Element Box(std::string name, Fittings fittings) {
    Element row = Row({Legend(fittings), Spacer()}).Named(std::move(name));
    for (const Circuit& circuit : pairs)
        row.Add(Channel(circuit, fittings));
    row.Add(Groove());
    for (const Circuit& circuit : corners)
        row.Add(Channel(circuit, fittings));
    return OnPlate(row.Gap(space::none).Padding(plateMargin.x, plateMargin.y).Width(panelSize.x));
}

// `place` counts in steps of one plate and its gap from the middle, and `field` is the member of
// the owner that will hold this stick.
Element LiftStick(BravikGameUIButtons id, float place, std::string label,
                  Ref<ValueOnScreenStick> UIJoysticksBraviksSwitchesSuspension::* field) {
    const Element knob = Drawn(&hardware::PaintSliderKnob).Size(knobSize.x, knobSize.y).At(Anchor::Center);
    const Element slot =
        Drawn(&hardware::PaintSlot).Add(knob).Size(knobSize.x, 2 * stickTravel + space::normal).At(Anchor::Center);
    Element area = Stack({slot}).Named("Stick").Grow().With<ValueOnScreenStick>([field](ValueOnScreenStick& stick) {
        stick.axisOptions = AxisOptions::Vertical;
        stick.movementRange = stickTravel;
        // Goes by position: the slot is the first child of the area, and the knob the first child
        // of the slot.
        stick.background = UiRect::Of(stick.GetNode().Child(0));
        stick.handle = UiRect::Of(stick.background->GetNode().Child(0));
        // The owner is looked up from the stick's node, so this element works only beneath a node
        // with that component.
        OwnerOf<UIJoysticksBraviksSwitchesSuspension>(stick.GetNode()).*field = stick;
    });
    // An invisible image lets the whole area below the label take the touch, not just the narrow
    // slot.
    area.With<UiImage>([](UiImage& image) {
        image.color = colors::clear;
        image.catchesPointer = true;
    });

    const Element plate = OnPlate(Column({Engraved(std::move(label)), area}).Gap(space::none).Padding(space::normal));
    return Movable(id, {0.5f, 0}, {place * (stickSize.x + space::normal), stickSize.y / 2}, stickSize, plate);
}

} // namespace

Element SwitchBox() {
    return Box("SwitchBox", {.switches = true});
}

Element HopPanel() {
    return Box("HopPanel", {.hopButtons = true});
}

Element HydraulicsBox() {
    return Box("HydraulicsBox", {.switches = true, .hopButtons = true});
}

// The panels lie on top of one another at the same place, so only one should be active at a time.
Element SuspensionPanel(Elements panels) {
    for (Element& panel : panels)
        panel.At(Anchor::Bottom);
    return Movable(BravikGameUIButtons::SUSPENSION_PANEL, {0.5f, 0}, {0, panelSize.y / 2}, panelSize,
                   Stack(std::move(panels)));
}

Element LiftSticks() {
    using enum BravikGameUIButtons;
    using Sticks = UIJoysticksBraviksSwitchesSuspension;
    // The places -1.5, -0.5, 0.5 and 1.5 are one step apart and add up to zero, which centres the
    // row of four.
    return Stack({
                     LiftStick(JOYSTICK_LIFT_FRONT, -1.5f, "FRONT", &Sticks::front),
                     LiftStick(JOYSTICK_LIFT_REAR, -0.5f, "REAR", &Sticks::back),
                     LiftStick(JOYSTICK_LIFT_REAR_LEFT, 0.5f, "RL", &Sticks::backLeft),
                     LiftStick(JOYSTICK_LIFT_REAR_RIGHT, 1.5f, "RR", &Sticks::backRight),
                 })
        .Named("LiftSticks")
        .With<Sticks>();
}

} // namespace game::kit
