#pragma once

#include "game/prelude.h"

#include <string>

namespace game::theme {

enum class Sound { Click, Back, Focus, Toggle, Open, Success, Error, Purchase };

/// Where the baked clip is.
std::string AddressOf(Sound sound);
/// Does nothing where there is no sound system.
void Play(Sound sound);
/// From now on, moving the selection by key or gamepad is heard.
void SoundNavigation();

} // namespace game::theme
