#pragma once

#include "engine/input/input.h"

#include <map>

union SDL_Event;

namespace engine {

/// Turns the window system's events into reports to `Input`, and opens gamepads as they are plugged in.
/// It needs the window to exist.
class DeviceReader {
public:
    DeviceReader();
    DeviceReader(const DeviceReader&) = delete;
    DeviceReader& operator=(const DeviceReader&) = delete;
    ~DeviceReader();

    void Handle(const SDL_Event& event);
    /// For when the window loses the focus.
    void ReleaseAll();

private:
    struct Pad {
        Ref<InputDevice> device;
        std::array<Vec2, 2> sticks;
        std::array<bool, 4> arrows{}; ///< up, down, left, right
    };

    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void OpenPad(int index);
    void ClosePad(int id);
    void HandlePadButton(Pad& pad, int button, bool down);
    void HandlePadAxis(Pad& pad, int axisIndex, float value);

    Input& input = Input::Get();
    std::map<int, Pad> pads;
    std::vector<std::optional<int64_t>> fingers; ///< the system's id of the finger that has each pointer id
};

} // namespace engine
