#pragma once

#include "engine/base/system/stored_settings.h"
#include "engine/ui/ui.h"
#include "game/input/hub/main_input_manager.h"
#include "game/input/states/input_state_mashine.h"

namespace testing_support {

/// The game's input with no window, as a member of a `SceneTest` that comes after its `StoredSettings`.
/// Keys go in through `input.ReportKey("w", true)`.
struct InputRig {
    InputRig() { machine->Change<game::InputStateGameplay>(); }

    engine::Input input;
    engine::Ui ui;
    std::shared_ptr<game::InputStateMashine> machine = game::InputStateMashine::Start();
    engine::Ref<game::MainInputManager> hub = game::MainInputManager::ins;
};

} // namespace testing_support
