#pragma once

#include "engine/ui/controls/button.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    /// In the order in which they joined.
    std::vector<Ref<Toggle>> Toggles() const;
    /// The place among them of the one that is on.
    std::optional<int> ActiveIndex() const;

    bool allowSwitchOff = false; ///< whether the player may turn the last one off
    /// One of them came on.
    Event<int> onValueChanged;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> toggles;
};

/// A button that flips between on and off. `onClick` is raised only for the player's own presses.
class Toggle : public Button {
public:
    bool IsOn() const { return on; }
    void SetOn(bool value) { Set(value, true); }
    void SetOnSilently(bool value) { Set(value, false); }
    void JoinGroup(Ref<ToggleGroup> newGroup);

    void Press() override;
    void BeforePaint(Painter& painter) override;

    Ref<Graphic> checkmark;             ///< seen only while it is on
    std::optional<ColorBlock> onColors; ///< in place of `colors` while it is on

    Event<bool> onValueChanged;
    /// For its own looks: also raised for a silent change, and when it is enabled.
    Event<bool> onShowValue;

protected:
    void OnEnable() override;
    const ColorBlock& CurrentColors() const override { return on && onColors ? *onColors : colors; }

private:
    void Set(bool value, bool notify);

    bool on = false;
    Ref<ToggleGroup> group;
};

} // namespace engine
