#pragma once

#include "engine/base/ref.h"
#include "engine/input/actions/input_action.h"

#include <memory>

namespace engine {

/// Actions that are switched on and off together.
class InputActionMap {
public:
    void Enable() const;
    void Disable() const;
    /// Whether any of its actions is.
    bool IsEnabled() const;

    Ref<InputAction> FindAction(std::string_view nameOrId) const;
    /// An error when there is no such action.
    InputAction& operator[](std::string_view actionName) const;

    void Describe(Fields& fields);

    std::string name;
    std::string id;
    std::vector<std::shared_ptr<InputAction>> actions;

private:
    friend class InputActionAsset;

    void HandOutBindings();

    std::vector<InputBinding> bindings; ///< only while the asset is being read
};

struct InputControlScheme {
    std::string name;
    std::string bindingGroup;

    void Describe(Fields& fields);
};

/// A game's action maps, read from JSON. Each instance has its own switches, listeners and overrides.
/// Everything starts disabled.
class InputActionAsset {
public:
    /// Throws `JsonError` for a text that is no action asset.
    explicit InputActionAsset(std::string_view json);
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    void Enable() const;
    void Disable() const;

    /// An error when there is no such map.
    const InputActionMap& operator[](std::string_view mapName) const;
    /// By id, by "Map/Action", or the first with that name.
    Ref<InputAction> FindAction(std::string_view nameOrId) const;
    std::vector<Ref<InputAction>> Actions() const;

    /// The player's own bindings, by binding id; empty when there are none.
    std::string SaveOverrides() const;
    /// Replaces every override. Ids that no longer exist are skipped; a damaged text throws and changes nothing.
    void LoadOverrides(std::string_view json) const;

    void Describe(Fields& fields);

    std::string name;
    std::vector<InputActionMap> maps;
    std::vector<InputControlScheme> controlSchemes;
};

} // namespace engine
