#pragma once

#include "engine/base/event.h"
#include "engine/input/actions/input_binding.h"
#include "engine/input/devices/input_device.h"

#include <array>
#include <vector>

namespace engine {

enum class InputActionType {
    Button,      ///< started and performed on the press, canceled on the release
    Value,       ///< started on leaving rest, performed on each change, canceled at rest; the strongest binding wins
    PassThrough, ///< performed on every change of any binding, also the one back to rest
};

/// Something the player can do, apart from the controls that do it. An `InputActionAsset` owns it.
/// Its listeners are handed the action itself, and read its value from it.
class InputAction : public Object {
public:
    void Enable();
    /// Cancels it if it is held.
    void Disable();
    bool IsEnabled() const { return enabled; }

    /// The value of a button or an axis.
    float ReadFloat() const { return value.x; }
    Vec2 ReadVec2() const { return value; }
    bool IsPressed() const { return pressed; }
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    /// Real time of its latest press, for telling a press made for one screen from one made for the next.
    double PressedAt() const { return pressedAt; }

    const std::vector<InputBinding>& Bindings() const { return bindings; }
    std::optional<int> FindBinding(std::string_view bindingId) const;
    /// For a composite, its parts joined by '/'.
    BindingDisplay DisplayBinding(int index) const;
    void ApplyOverride(int index, std::string path) { SetOverride(index, std::move(path)); }
    void RemoveOverride(int index) { SetOverride(index, std::nullopt); }

    void Describe(Fields& fields);

    std::string name;
    std::string id;
    InputActionType type = InputActionType::Button;
    std::string expectedControlType;
    /// Whether a control that is already held counts, from the frame after the action is enabled.
    bool initialStateCheck = false;

    Event<const InputAction&> onStarted;
    Event<const InputAction&> onPerformed;
    Event<const InputAction&> onCanceled;
    Event<const InputAction&> onBindingsChanged;

private:
    friend class Input;
    friend class InputActionMap;

    /// A plain binding or a whole composite, with the controls that it names on the connected devices.
    struct Source {
        enum class Kind { Plain, Axis, Vector, Modifier };

        Vec2 Read() const;
        bool ChangedIn(uint64_t event) const;

        Kind kind = Kind::Plain;
        Vec2 scale{1};
        std::array<std::vector<const InputControl*>, 4> parts;
    };

    void SetOverride(int index, std::optional<std::string> path);
    void Resolve();
    void Hear(uint64_t event);
    void CheckInitialState();
    Vec2 Strongest() const;
    void Take(Vec2 next);
    bool UpdatePressed();

    std::vector<InputBinding> bindings;
    std::vector<Source> sources;
    Vec2 value;
    bool enabled = false;
    bool awaitsInitialCheck = false;
    bool inProgress = false;
    bool pressed = false;
    long pressedInFrame = -1;
    double pressedAt = -infinity;
    long releasedInFrame = -1;
};

} // namespace engine
