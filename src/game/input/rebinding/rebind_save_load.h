#pragma once

#include "engine/scene/component.h"
#include "game/input/states/input_state_mashine.h"

namespace game {

/// Gives a set of actions the player's bindings while it is enabled, and stores them as they then are.
class RebindSaveLoad final : public Component {
public:
    std::shared_ptr<BravikInputActions> actions;

private:
    void OnEnable() override { InputStateMashine::LoadInputOverrides(actions->asset); }
    void OnDisable() override { InputStateMashine::SaveInputOverrides(actions->asset); }
};

} // namespace game
