#pragma once

namespace game {

inline constexpr char gameVersion[] = "0.1.0";

} // namespace game
