#pragma once

#include "engine/base/log.h"
#include "engine/ui/events/handlers.h"
#include "game/ui/dialogs/i_dialog_manager.h"

namespace game {

/// Makes its control do what the back key does, for a screen whose frame brings no back button.
class UIBackButton final : public Component, public ClickHandler, public SubmitHandler {
    void OnPointerClick(const PointerEvent&) override { OnSubmit(); }

    void OnSubmit() override {
        LogInfo("Back button pressed");
        UI().Escape();
    }
};

} // namespace game
