#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/base/singleton.h"
#include "engine/input/devices/input_device.h"
#include "engine/input/devices/touches.h"

#include <memory>
#include <vector>

namespace engine {

class InputAction;
class Rebinding;

/// Fingers count from 0; the buttons of the mouse have these ids.
namespace pointer_id {
inline constexpr int leftMouse = -1;
inline constexpr int rightMouse = -2;
inline constexpr int middleMouse = -3;
} // namespace pointer_id

/// What a mouse button or a finger did.
struct PointerInput {
    enum class Kind { Move, Down, Up, Wheel };

    Kind kind = Kind::Move;
    int pointerId = pointer_id::leftMouse;
    Vec2 position; ///< pixels from the bottom left
    Vec2 wheel;    ///< notches; y is positive away from the player
};

/// The state of every input device. Games mostly listen to actions (actions/input_action_asset.h) instead.
/// Nothing consumes input: every enabled action and every listener hears every event.
class Input : public Singleton<Input> {
public:
    Input();

    const InputDevice& Keyboard() const { return *devices[0]; }
    const InputDevice& Mouse() const { return *devices[1]; }
    const InputDevice& Touchscreen() const { return *devices[2]; }
    /// The one that was plugged in last, if any.
    Ref<InputDevice> Gamepad() const;
    const std::vector<std::shared_ptr<InputDevice>>& Devices() const { return devices; }

    Vec2 MousePosition() const { return Mouse()["position"].value; }
    const Touches& GetTouches() const { return touches; }
    /// In g; zero on a machine without an accelerometer.
    Vec3 Acceleration() const { return acceleration; }

    /// Whether keys go to a text field at present. They then press no action, apart from Escape.
    bool typing = false;

    /// Any control of that device changed.
    Event<const InputDevice&> onDeviceEvent;
    Event<const InputControl&> onAnyButtonPress;
    Event<> onDevicesChanged;
    Event<const PointerInput&> onPointer;
    /// A key went down, or repeats while it is held.
    Event<const InputControl&> onKeyStroke;
    /// Characters as the player's keyboard layout makes them.
    Event<const std::string&> onText;

    // What the devices report. Each call is one event, and is dispatched before it returns.

    /// Forgets the movement of the last frame. Comes before the frame's events.
    void BeginFrame();
    InputDevice& AddDevice(DeviceKind kind, std::string name, std::string layout);
    void RemoveDevice(const InputDevice& device);
    void ReportKey(std::string_view key, bool down);
    /// A button or a trigger.
    void ReportButton(const InputDevice& device, std::string_view button, float value);
    /// A stick or the direction pad, before its dead zone is taken out.
    void ReportStick(const InputDevice& device, std::string_view stick, Vec2 value);
    void ReportPointer(const PointerInput& pointer);
    /// Lets go of every key, button, stick and finger, for when their real releases will go to another window.
    void ReleaseAll();
    void ReportAcceleration(Vec3 value) { acceleration = value; }

private:
    friend class InputAction;
    friend class Rebinding;

    void Set(const InputControl& control, Vec2 value);
    void SetWithDirections(const InputDevice& device, std::string_view name, Vec2 value);
    void ApplyMouse(const PointerInput& pointer);
    void ApplyTouch(const PointerInput& pointer);
    void Dispatch();
    void DevicesChanged();

    std::vector<std::shared_ptr<InputDevice>> devices;
    Touches touches;
    Vec3 acceleration;

    uint64_t event = 1;                        ///< counts up with each dispatch
    std::vector<const InputControl*> changed;  ///< by the event that is being put together
    std::vector<Ref<InputAction>> liveActions; ///< in the order in which they hear an event
    Ref<Rebinding> rebinding;
};

} // namespace engine
