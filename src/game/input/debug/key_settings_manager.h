#pragma once

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

/// Logs the name of each key as it goes down.
class KeySettingsManager final : public Component {
    void Update() override {
        for (const InputControl& key : Input::Get().Keyboard().controls)
            if (key.WasPressedThisFrame() && !key.synthetic)
                LogInfo("{}", key.name);
    }
};

} // namespace game
