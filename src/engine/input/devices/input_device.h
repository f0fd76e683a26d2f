#pragma once

#include "engine/base/object.h"
#include "engine/math/math.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputDevice;

enum class DeviceKind { Keyboard, Mouse, Gamepad, Touchscreen, Accelerometer };

enum class ControlKind {
    Button,   ///< from 0 to 1 in x: a key, a trigger, or one direction of a stick
    Axis,     ///< from -1 to 1 in x
    Stick,    ///< both components, within the unit circle
    Position, ///< pixels from the bottom left of the window
    Delta,    ///< movement within this frame: pixels, or notches of the wheel
};

/// One key, button, axis or stick of a device. Only `Input` changes it.
struct InputControl {
    static constexpr float pressPoint = 0.5f;
    static constexpr float releasePoint = 0.375f; ///< below the press point, so that a trembling trigger stays pressed

    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    /// As a binding names it: "<Gamepad>/leftStick/up".
    std::string Path() const;

    const InputDevice& device;
    std::string name;
    std::string displayName;
    ControlKind kind = ControlKind::Button;
    std::string usage;      ///< "Submit", "Cancel" or "Menu"
    bool synthetic = false; ///< stands for several others, as "shift" does for both shift keys

    Vec2 value;
    bool pressed = false;
    uint64_t changedInEvent = 0;
    long pressedInFrame = -1;
    long releasedInFrame = -1;
};

/// A keyboard, mouse, gamepad, touchscreen or accelerometer. `Input` owns it; a gamepad goes when it is unplugged.
class InputDevice : public Object {
public:
    /// `layout` tells the makes of gamepad apart: "XInputController" or "DualSensePS5Gamepad".
    InputDevice(DeviceKind kind, std::string name, std::string layout);

    /// Null when it has no such control.
    const InputControl* Find(std::string_view controlName) const;
    /// An error when it has no such control. Keys are named after their place on a US keyboard: "w", "leftArrow".
    const InputControl& operator[](std::string_view controlName) const;
    /// The controls that a path such as "<Keyboard>/w" or "*/{Cancel}" names on this device.
    std::vector<const InputControl*> Match(std::string_view path) const;

    const DeviceKind kind;
    const std::string name;
    const std::string layout;
    std::deque<InputControl> controls;

private:
    InputControl& Add(std::string controlName, std::string displayName, ControlKind controlKind = ControlKind::Button);
    void AddWithDirections(const std::string& controlName, const std::string& displayName, ControlKind controlKind);
    void AddKeys();
    void AddMouseControls();
    void AddGamepadControls();
};

inline constexpr std::string_view letteredPadLayout = "XInputController";
inline constexpr std::string_view symbolPadLayout = "DualSensePS5Gamepad";

/// The name of the key at that USB position; empty for one that the game does not know.
std::string_view KeyNameAt(int scancode);

} // namespace engine
