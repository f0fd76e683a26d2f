/*
 * Sets up the input in a fixed order: the hub, the stored bindings, then the screens and the hub
 * on the same set of actions. After that it hands these actions to whichever state is entered.
 */
#include "game/input/states/input_state_mashine.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"
#include "game/core/storage/setting.h"
#include "game/input/hub/main_input_manager.h"

namespace game {
namespace {

constexpr Setting<std::string> rebinds{"rebinds"};

void Log(std::string_view message) {
    LogInfo("<color=cyan>{}</color>", message);
}

} // namespace

std::shared_ptr<InputStateMashine> InputStateMashine::Start() {
    // A hub that already exists is kept and given the new machine's actions.
    if (!MainInputManager::ins)
        Node::Create("MainInputManager").AddComponent<MainInputManager>();
    const auto machine = std::make_shared<InputStateMashine>(*MainInputManager::ins);
    machine->Enter<InputStateNone>();
    return machine;
}

InputStateMashine::InputStateMashine(MainInputManager& mainInputManager) {
    LoadInputOverrides();
    Ui::Get().UseActions(inputActions->UI.map);
    mainInputManager.InitActions(inputActions);
}

void InputStateMashine::LoadInputOverrides(const InputActionAsset& asset) {
    try {
        asset.LoadOverrides(rebinds.Get());
    } catch (const JsonError& error) {
        LogWarning("The stored key bindings are damaged, so the defaults apply: {}", error.what());
        // Without this the same damaged text would fail again at the next load.
        LocalSettingsManager::Delete(rebinds.key);
        asset.LoadOverrides("");
    }
}

void InputStateMashine::SaveInputOverrides(const InputActionAsset& asset) {
    rebinds.Set(asset.SaveOverrides());
}

void InputStateMashine::Activate(const IInputState& state, std::string_view name) {
    // Set before the state runs, so `IsIn` already answers for the new one meanwhile.
    activeState = name;
    Log(fmt::format("Enter state {}", activeState));
    state.Enter(*inputActions);
}

void InputStateMashine::LogExit() const {
    // Before the first state there is none to leave, though `Change` may already be called.
    if (!activeState.empty())
        Log(fmt::format("Ext State {}", activeState));
}

} // namespace game
