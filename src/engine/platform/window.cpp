#include "engine/platform/window.h"

#include "engine/base/errors.h"
#include "engine/base/json/content.h"
#include "engine/base/log.h"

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

std::vector<DesktopArea> UsableAreas() {
    std::vector<DesktopArea> areas;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display)
        if (SDL_Rect usable; SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 && usable.h > 0)
            areas.push_back({{usable.x, usable.y}, {usable.w, usable.h}});
    return areas;
}

std::optional<WindowPlace> ReadPlace(const Path& file) {
    std::error_code ignored;
    if (file.empty() || !std::filesystem::exists(file, ignored))
        return std::nullopt;
    try {
        return ReadJsonFile<WindowPlace>(file);
    } catch (const Error& error) {
        LogWarning("The window opens afresh ({})", error.what());
        return std::nullopt;
    }
}

} // namespace

WindowPlace WindowPlace::Fit(const std::optional<WindowPlace>& remembered, std::span<const DesktopArea> usable) {
    if (usable.empty())
        return remembered.value_or(WindowPlace{});
    if (!remembered)
        return {usable.front()};
    const DesktopArea& wanted = remembered->area;
    const IVec2 middle = wanted.position + wanted.size / 2;
    const auto holds = [&](const DesktopArea& area) {
        return glm::all(glm::greaterThanEqual(middle, area.position)) &&
               glm::all(glm::lessThan(middle, area.position + area.size));
    };
    const auto found = std::ranges::find_if(usable, holds);
    const DesktopArea& display = found == usable.end() ? usable.front() : *found;
    const IVec2 size = glm::clamp(wanted.size, glm::min(smallestSize, display.size), display.size);
    const IVec2 position = glm::clamp(wanted.position, display.position, display.position + display.size - size);
    return {{position, size}, remembered->maximized, remembered->fullScreen};
}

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

    if (settings.offscreen)
        window.reset(SDL_CreateWindow(settings.title.c_str(), 0, 0, settings.size.x, settings.size.y,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    else
        OpenWhereItFits(settings);
    context = window ? SDL_GL_CreateContext(window.get()) : nullptr;
    if (!context)
        throw Error("This game needs OpenGL ES 3, which this machine does not offer ({})", SDL_GetError());
    KeepDriverLoaded();
}

// A window that asked for more than the display offers would hang off its edges, out of reach, so the place is fitted
// to the usable area (without panels and docks) of the display that it is on.
void Window::OpenWhereItFits(const Settings& settings) {
    const std::vector<DesktopArea> usable = UsableAreas();
    const std::optional<WindowPlace> remembered = ReadPlace(settings.placeFile);
    WindowPlace place = WindowPlace::Fit(remembered, usable);
    if (usable.empty())
        place.area.size = settings.size;
    uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!remembered || place.maximized) // a window manager then takes off what its frame needs
        flags |= SDL_WINDOW_MAXIMIZED;
    window.reset(SDL_CreateWindow(settings.title.c_str(), place.area.position.x, place.area.position.y,
                                  place.area.size.x, place.area.size.y, flags));
    if (!window)
        return;
    SDL_SetWindowMinimumSize(window.get(), smallestSize.x, smallestSize.y);
    placeFile = settings.placeFile;
    beforeFullScreen = {place.area, place.maximized};

    if (remembered && !place.maximized)
        unframed = place;
    if (place.fullScreen)
        SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// A window manager frames the window a little after it opens, puts the frame where the window was asked to be, and so
// pushes the inside down by the title bar. Once the frame is known, the inside is put back where it was left, and the
// whole fitted to the display.
void Window::Settle() {
    if (!unframed)
        return;
    IVec2 topLeft{0}, bottomRight{0};
    SDL_GetWindowBordersSize(window.get(), &topLeft.y, &topLeft.x, &bottomRight.y, &bottomRight.x);
    if (topLeft == IVec2(0) && bottomRight == IVec2(0) && ++settleTries < settleFrames)
        return;
    std::vector<DesktopArea> inside = UsableAreas();
    for (DesktopArea& area : inside)
        area = {area.position + topLeft, area.size - topLeft - bottomRight};
    const WindowPlace framed = WindowPlace::Fit(unframed, inside);
    unframed.reset();
    if (IsFullScreen())
        return;
    SDL_SetWindowSize(window.get(), framed.area.size.x, framed.area.size.y);
    SDL_SetWindowPosition(window.get(), framed.area.position.x, framed.area.position.y);
    beforeFullScreen.area = framed.area;
}

Window::~Window() {
    SDL_GL_DeleteContext(context);
    SavePlace();
}

void Window::ToggleFullScreen() {
    if (IsOffscreen())
        return;
    const bool leaving = IsFullScreen();
    if (!leaving)
        beforeFullScreen = Place();
    SDL_SetWindowFullscreen(window.get(), leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // A window manager would leave it as large as the screen, and with its frame, larger.
    if (leaving && beforeFullScreen.maximized) {
        SDL_MaximizeWindow(window.get());
    } else if (leaving) {
        const DesktopArea& area = beforeFullScreen.area;
        SDL_SetWindowSize(window.get(), area.size.x, area.size.y);
        SDL_SetWindowPosition(window.get(), area.position.x, area.position.y);
    }
    LogInfo("The window is {}", leaving ? "on the desktop" : "full screen");
}

bool Window::IsFullScreen() const {
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

WindowPlace Window::Place() const {
    if (IsFullScreen())
        return {beforeFullScreen.area, beforeFullScreen.maximized, true};
    WindowPlace place{.maximized = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MAXIMIZED) != 0};
    SDL_GetWindowPosition(window.get(), &place.area.position.x, &place.area.position.y);
    SDL_GetWindowSize(window.get(), &place.area.size.x, &place.area.size.y);
    return place;
}

void Window::SavePlace() const {
    if (placeFile.empty())
        return;
    Guarded([&] { WriteTextFile(placeFile, ToJsonText(Place()), FileKind::Replaceable); });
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
