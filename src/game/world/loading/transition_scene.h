#pragma once

namespace game {

/// The sunset behind the login menu.
inline constexpr char TRANSITION_SCENE[] = "TRANSITION_SCENE";

} // namespace game
