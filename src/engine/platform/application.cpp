#include "engine/platform/application.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

namespace engine {

Application::Application(const Settings& settings)
    : dataFolder(settings.dataFolder),
      window(settings.window),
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
}

void Application::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        Quit();
    else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        SetFocus(true);
    else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        SetFocus(false);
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
