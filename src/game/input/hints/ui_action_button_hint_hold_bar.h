#pragma once

#include "engine/ui/graphics/ui_image.h"
#include "game/input/hints/ui_action_button_hint.h"

namespace game {

/// A hint for an action that needs a long press, with a bar that fills meanwhile. It only shows the progress: the hub
/// keeps the same time, and gives the command.
class UIActionButtonHintHoldBar final : public UIActionButtonHint {
public:
    void StartHold();
    void StopHold();

    Ref<UiImage> holdProgressImage;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnHoldCompleted();

    std::optional<float> holdTime; ///< seconds, while it is held
};

} // namespace game
