#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Fields;

/// How a binding is shown to the player.
struct BindingDisplay {
    std::string text;         ///< "W", "LS Up"
    std::string deviceLayout; ///< "Keyboard", "XInputController"; empty for a composite
    std::string controlPath;  ///< "w", "leftStick/up"
};

/// Ties an action to a control. A composite is a head, whose path is "1DAxis", "2DVector" or "OneModifier",
/// followed by its parts, each named after its role.
struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string processors; ///< empty, or "ScaleVector2(x=3,y=3)"
    std::string groups;     ///< control schemes, separated by ';'
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;
    /// The player's own choice. Change it through the action.
    std::optional<std::string> overridePath;

    const std::string& EffectivePath() const { return overridePath ? *overridePath : path; }
    /// By whole names: "Keyboard" does not find "Keyboard&Mouse".
    bool InGroup(std::string_view group) const;
    /// The control as the connected device labels it; with no gamepad connected, as a lettered one does.
    BindingDisplay Display() const;

    void Describe(Fields& fields);
};

} // namespace engine
