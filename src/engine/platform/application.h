#pragma once

#include "engine/assets/assets.h"
#include "engine/async/main_loop.h"
#include "engine/audio/audio.h"
#include "engine/base/event.h"
#include "engine/base/system/folders.h"
#include "engine/base/system/stored_settings.h"
#include "engine/input/devices/device_reader.h"
#include "engine/net/http_client.h"
#include "engine/physics/physics.h"
#include "engine/platform/window.h"
#include "engine/render/model_pictures.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/ui.h"

union SDL_Event;

namespace engine {

/// The running program: owns the window and every engine system, and turns the main loop.
class Application : public Singleton<Application> {
public:
    struct Settings {
        Window::Settings window;
        Path dataFolder; ///< created when missing
        Path assetFolder = BakedFolder();
        HttpClient::Settings http;
        SoundOutput sound = SoundOutput::Speakers; ///< an offscreen window never uses the speakers
    };

    explicit Application(const Settings& settings);
    /// Shuts down, and saves the stored settings.
    ~Application();

    /// Raises `onQuitting`, frees waiting tasks and destroys every node. The systems can still be used afterwards.
    void ShutDown();

    /// Runs frames by the wall clock until asked to quit.
    void Run();
    /// Runs one frame that counts as `seconds` long, for whoever keeps the time instead.
    void RunFrame(double seconds) { loop.RunFrame(seconds); }

    /// Takes effect after the frame. Closing the window, SIGINT and SIGTERM do the same.
    void Quit() { quitting = true; }
    bool IsQuitting() const { return quitting; }
    bool HasFocus() const { return focused; }

    const Path& DataFolder() const { return dataFolder; }
    Window& GetWindow() { return window; }

    int frameCap = 60; ///< frames a second; 0 or less for no limit

    Event<bool> onFocusChanged;
    /// Once, while everything can still be used.
    Event<> onQuitting;

private:
    void PollEvents();
    void Handle(const SDL_Event& event);
    void SetFocus(bool value);

    Path dataFolder;
    bool quitting = false;
    bool shutDown = false;
    bool focused = false;

    // The systems, each after those it needs.
    Window window;
    StoredSettings storedSettings;
    MainLoop loop;
    Input input;
    DeviceReader deviceReader;
    PhaseHook polling{Phase::Input, [this] { PollEvents(); }};
    Assets assets;
    Audio audio;
    HttpClient http;
    Physics physics;
    Renderer renderer{window};
    Ui ui;
    SceneTree scenes;
    ModelPictures modelPictures; ///< after the scenes, to photograph what their late hooks asked for
};

} // namespace engine
