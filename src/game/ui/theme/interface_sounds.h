#pragma once

#include "game/prelude.h"

#include <string>

namespace game::theme {

enum class Sound { Click, Back, Focus, Toggle, Open, Success, Error, Purchase };

/// Where the baked clip is.
std::string AddressOf(Sound sound);
/// Does nothing where there is no sound system.
void Play(Sound sound);
/// Any baked clip, as the screens' sounds are played.
void Play(const std::string& clipAddress);
/// From now on, moving the selection by key or gamepad is heard.
void SoundNavigation();

/// A control that is heard by its own preset as it gains the selection; moving to any other plays the theme's sound.
class OwnSelectionSound {
public:
    virtual ~OwnSelectionSound() = default;
};

} // namespace game::theme
