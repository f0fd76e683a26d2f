#pragma once

#include "engine/base/text/type_name.h"
#include "game/input/states/input_states.h"

#include <memory>
#include <tuple>

namespace game {

class MainInputManager;

/// Owns the actions that drive the game, keeps the player's own bindings, and switches between the input states:
///
///     context.InputStateMachine->Change<InputStateGameplay>();
class InputStateMashine : public Object {
public:
    /// All of the game's input in one call: the hub, and a machine in `InputStateNone` that feeds it and the screens.
    /// Needs `Input`, `Ui`, `StoredSettings` and a scene tree.
    static std::shared_ptr<InputStateMashine> Start();

    explicit InputStateMashine(MainInputManager& mainInputManager);

    /// For the first state.
    template <std::derived_from<IInputState> T>
    void Enter() {
        Activate(Get<T>(), engine::TypeName<T>());
    }

    /// Does nothing when that state is the active one.
    template <std::derived_from<IInputState> T>
    void Change() {
        if (IsIn<T>())
            return;
        LogExit();
        Enter<T>();
    }

    template <std::derived_from<IInputState> T>
    bool IsIn() const {
        return activeState == engine::TypeName<T>();
    }

    template <std::derived_from<IInputState> T>
    const T& Get() const {
        return std::get<T>(states);
    }

    void LoadInputOverrides() const { LoadInputOverrides(inputActions->asset); }
    /// The stored bindings replace the asset's overrides. Damaged ones are dropped for the defaults.
    static void LoadInputOverrides(const InputActionAsset& asset);
    static void SaveInputOverrides(const InputActionAsset& asset);

    const std::shared_ptr<BravikInputActions> inputActions = std::make_shared<BravikInputActions>();

private:
    void Activate(const IInputState& state, std::string_view name);
    void LogExit() const;

    std::tuple<InputStateNone, InputStateUI, InputStateGameplay> states;
    std::string activeState; ///< its type's name; empty until the first is entered
};

} // namespace game
