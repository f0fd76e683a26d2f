#pragma once

#include "game/ui/kit/element.h"

/// The on-screen controls of the hydraulics. They talk to the input hub by themselves, so a screen only places them:
///
///     ScenePage(dialog, "Garage", {HydraulicsBox().At(Anchor::Bottom)});
namespace game::kit {

/// Toggle switches that lift and drop each axle, side and wheel for as long as they are held up or down.
Element SwitchBox();
/// A hop button for each of the same.
Element HopPanel();
/// Both on one plate, for a screen with no other controls.
Element HydraulicsBox();

/// For the driving screen: the place, which the player can move, of whichever of these panels is active.
Element SuspensionPanel(Elements panels);
/// For the driving screen, which it fills: sliders that set the height of the front, the rear and each rear wheel.
Element LiftSticks();

} // namespace game::kit
