/*
 * Shows or hides the mouse cursor through SDL's global cursor state.
 */
#include "engine/input/cursor.h"

#include <SDL2/SDL.h>

namespace engine {

void SetCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

} // namespace engine
