#pragma once

/// The desktop's mouse cursor, while it is over the window.
namespace engine {

void SetCursorVisible(bool visible);

} // namespace engine
