#pragma once

#include "game/ui/kit/element.h"

/// Pictures of keys and buttons. An action is named as in "GameplayActions/Submit".
namespace game::kit {

/// Blank until it is told what to show. `Into` gives the `ButtonImage`.
Element ButtonPicture();
/// The action's button on the device that the player used last, and what it does.
Element ActionHint(std::string action, std::string text);
/// The same for a long press, over a bar that fills meanwhile.
Element HoldHint(std::string action, std::string text);

} // namespace game::kit
