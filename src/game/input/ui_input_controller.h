#pragma once

#include "game/core/helpers/base_scene_component.h"

namespace game {

class GameContext;

/// Brings the back key to the dialog manager, unless a control has used that press for itself.
class UIInputController final : public BaseSceneComponent<GameContext> {
    void Awake() override;
    Task<bool> OnInit(std::shared_ptr<GameContext>) override { co_return true; }
    Task<> OnDeinitialize() override { co_return; }
    void OnCancelDown();
    void OnBackButtonPressed() const;

    bool takenByControl = false; ///< controls act on the press, and dialogs on the release
};

} // namespace game
