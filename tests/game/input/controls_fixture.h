/*
 * Runs the game off screen for a test and feeds it simulated keys, pad, fingers and mouse. Restart
 * opens an Application on a data folder that outlives it, starts the state machine in gameplay,
 * then takes the hub and a new canvas from that run. The input helpers change a device and run at
 * least one frame, so the game has met the change when they return. Events named through Listen
 * collect as text until Heard takes them.
 */
#pragma once

#include "driver/devices.h"
#include "engine/base/text/enum_name.h"
#include "engine/platform/application.h"
#include "engine/ui/canvas.h"
#include "game/core/registry/db.h"
#include "game/input/hub/main_input_manager.h"
#include "game/input/states/input_state_mashine.h"
#include "game/ui/kit/element.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>

namespace game {

/// The game's input in a real, unseen window, fed through the window system's own events.
class ControlsFixture : public testing::Test {
protected:
    using Finger = driver::Devices::Finger;
    using Lines = std::vector<std::string>;

    void SetUp() override { Restart(); }
    void TearDown() override { Quit(); }

    void Quit() {
        // The machine goes before the application it was started under. On the first call both are
        // empty and the resets do nothing.
        machine.reset();
        application.reset();
    }

    /// A new run of the program with the same data folder, driving.
    void Restart() {
        Quit();
        application.emplace(Application::Settings{.window = {.offscreen = true}, .dataFolder = folder.path});
        Renderer::Get().drawing = false;
        machine = InputStateMashine::Start();
        machine->Change<InputStateGameplay>();
        // Looked up anew in each run, so that neither reference still points into the run that
        // Quit ended.
        hub = MainInputManager::ins;
        screen = Canvas::Create("Screen").GetNode();
        RunFrames();
    }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i)
            application->RunFrame(Time::step);
    }
    // Rounds to whole frames, so the time that passes is a multiple of Time::step.
    void RunSeconds(double seconds) { RunFrames(RoundToInt(seconds / Time::step)); }

    void Key(const std::string& name, bool down) {
        devices.SetKey(name, down);
        RunFrames();
    }
    void Tap(const std::string& name) {
        Key(name, true);
        Key(name, false);
    }
    void Pad(const std::string& name, float value) {
        // When the pad has just been plugged in, two frames pass before its first value is set.
        if (devices.PlugInPad())
            RunFrames(2);
        devices.SetPad(name, value);
        RunFrames();
    }
    void Touch(int finger, Finger what, Vec2 pixel) {
        devices.Touch(finger, what, pixel);
        RunFrames();
    }
    void Mouse(Vec2 pixel, bool down) {
        devices.MoveMouse(pixel);
        devices.SetMouseButton(down);
        RunFrames();
    }
    void Click(Vec2 pixel) {
        Mouse(pixel, true);
        Mouse(pixel, false);
    }

    Node& Show(const kit::Element& element) {
        Node& node = element.AddTo(*screen);
        RunFrames();
        return node;
    }
    /// In pixels.
    Rect PlaceOf(std::string_view name) const { return UiRect::Of(*screen->FindDescendant(name)).ScreenRect(); }
    Vec2 At(std::string_view name) const { return PlaceOf(name).Center(); }

    /// From now on `Heard` tells of the event, with its arguments.
    template <class... Args>
    void Listen(Event<Args...>& event, std::string name) {
        // Without arguments the fold gives the bare name; with LEFT and 1, "back lift" becomes
        // "back lift LEFT 1".
        event.Subscribe([this, name](Args... args) { heard.push_back((name + ... + Spelled(args))); });
    }
    /// What was raised since the last call.
    Lines Heard() { return std::exchange(heard, {}); }

    // Declared first and so destroyed last, after whatever was opened on it.
    TemporaryFolder folder;
    DB databases;
    std::optional<Application> application;
    std::shared_ptr<InputStateMashine> machine;
    Ref<MainInputManager> hub;
    Ref<Node> screen;
    driver::Devices devices;

private:
    template <class T>
    static std::string Spelled(T value) {
        if constexpr (std::is_enum_v<T>)
            return " " + EnumName(value);
        else
            return fmt::format(" {}", value);
    }

    Lines heard;
};

} // namespace game
