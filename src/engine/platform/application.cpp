#include "engine/platform/application.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

// The window keeps its place beside the settings, not among them, so that forgetting a player keeps it.
Window::Settings WithPlaceFile(Window::Settings window, const Path& dataFolder) {
    if (!window.offscreen && window.placeFile.empty())
        window.placeFile = dataFolder / "window.json";
    return window;
}

/// F11, and Alt+Enter, as on any desktop. Alt is asked of the keyboard's state too, which a pushed event lacks.
bool IsFullScreenKey(const SDL_Event& event, const Input& input) {
    if (event.type != SDL_KEYDOWN || event.key.repeat)
        return false;
    const SDL_Scancode key = event.key.keysym.scancode;
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0 || input.Keyboard()["leftAlt"].pressed ||
                     input.Keyboard()["rightAlt"].pressed;
    return key == SDL_SCANCODE_F11 || (alt && (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER));
}

} // namespace

Application::Application(const Settings& settings)
    : dataFolder(settings.dataFolder),
      window(WithPlaceFile(settings.window, dataFolder)),
      storedSettings(dataFolder / "settings.json"),
      assets(settings.assetFolder),
      audio(settings.window.offscreen && settings.sound == SoundOutput::Speakers ? SoundOutput::None : settings.sound),
      http(settings.http) {
    CreatePrivateFolder(dataFolder);
}

Application::~Application() {
    ShutDown();
}

void Application::ShutDown() {
    if (!std::exchange(shutDown, true))
        onQuitting.Raise();
    loop.AbandonTasks(); // first, so that nothing resumes among half-destroyed scenes
    scenes.Clear();
    loop.AbandonTasks(); // those that the destroy hooks started
}

void Application::Run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    Clock::time_point previous = Clock::now();
    while (!quitting) {
        const Clock::time_point start = Clock::now();
        RunFrame(Seconds(start - std::exchange(previous, start)).count());
        if (frameCap > 0)
            std::this_thread::sleep_until(start + Seconds(1.0 / frameCap));
    }
}

void Application::PollEvents() {
    // A window starts with the focus, but without a window manager nobody says so.
    if (Time::FrameCount() == 1)
        SetFocus(true);
    input.BeginFrame();
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
    window.Settle();
}

void Application::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        Quit();
    else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        SetFocus(true);
    else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        SetFocus(false);
    else if (IsFullScreenKey(event, input))
        window.ToggleFullScreen(); // not a key of the game's too, or Enter would also press what has the focus
    else
        deviceReader.Handle(event);
}

void Application::SetFocus(bool value) {
    if (std::exchange(focused, value) == value)
        return;
    if (!focused)
        deviceReader.ReleaseAll();
    onFocusChanged.Raise(value);
}

} // namespace engine
