/*
 * Reads and sets the desktop's clipboard through SDL; a null from SDL becomes an empty text.
 */
#include "engine/input/clipboard.h"

#include <SDL2/SDL.h>

namespace engine {

std::string ClipboardText() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

} // namespace engine
