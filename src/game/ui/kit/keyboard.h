#pragma once

namespace engine {
class OnScreenKeyboard;
}

namespace game::kit {

/// An on-screen keyboard in the kit's look, over every screen. Each of the kit's text fields opens one when a
/// gamepad submits it.
engine::OnScreenKeyboard& BuildKeyboard();

} // namespace game::kit
