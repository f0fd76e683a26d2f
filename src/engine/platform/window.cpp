#include "engine/platform/window.h"

#include "engine/base/errors.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>

namespace engine {
namespace {

constexpr IVec2 smallestSize{640, 360};

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Mesa's driver holds a little memory in its globals. Were it unloaded with the context, that would be lost, and
/// the leak checker would blame the game.
void KeepDriverLoaded() {
    const auto list = [](dl_phdr_info* library, size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    std::vector<std::string> libraries;
    dl_iterate_phdr(list, &libraries);
    for (const std::string& library : libraries)
        if (library.ends_with("_dri.so"))
            dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

Window::Video::Video(bool offscreen) {
    // Left to itself SDL would fall back to a driver that shows nothing, and the game would seem to hang.
    const bool driverWasChosen = offscreen || IsSet("SDL_VIDEODRIVER");
    if (!driverWasChosen && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY"))
        throw Error("There is no display to open a window on");
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");

    // SDL also turns SIGINT and SIGTERM into a quit event from here on.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error("There is no display to open a window on ({})", SDL_GetError());
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const Settings& settings) : video(settings.offscreen), window(nullptr, &SDL_DestroyWindow) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  settings.size.x, settings.size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    context = window ? SDL_GL_CreateContext(window.get()) : nullptr;
    if (!context)
        throw Error("This game needs OpenGL ES 3, which this machine does not offer ({})", SDL_GetError());
    KeepDriverLoaded();
    if (!settings.offscreen)
        SDL_SetWindowMinimumSize(window.get(), smallestSize.x, smallestSize.y);
}

Window::~Window() {
    SDL_GL_DeleteContext(context);
}

IVec2 Window::PixelSize() const {
    IVec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

void Window::SetVerticalSync(bool enabled) {
    SDL_GL_SetSwapInterval(enabled ? 1 : 0);
}

bool Window::IsOffscreen() const {
    return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

} // namespace engine
