#pragma once

#include "game/input/hub/input_kinds.h"
#include "game/ui/kit/element.h"

/// The on-screen controls for driving. Each group fills the screen's `Hud`, stands where the player has arranged it,
/// and talks to the input hub by itself:
///
///     Hud(dialog, {SteeringArrows().Into(widget.leftRightObj), Pedals(), SuspensionPanel({SwitchBox()})});
namespace game::kit {

/// Bottom left; a screen shows one of the two.
Element SteeringArrows();
Element SteeringWheel();

/// Bottom right: throttle, brake and handbrake.
Element Pedals();
/// `Into` gives the `NitroButton`.
Element Nitro();
/// `Into` gives the `GearWidget`.
Element Gears();
/// Down the right edge: lights, camera and reset.
Element CarButtons();

/// A lamp that is also the switch of the car's ESP. `Into` gives the `UIInputIndicatorButtonColored`.
Element EspButton();

/// One round button, for panels of one's own. `Into` gives the `UIInputButtonTouchHandler`.
Element CarButton(Icon icon, UIInputButtonAction action);

} // namespace game::kit
