#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Brings the back key to the dialog manager, unless a control has used that press for itself.
class UIInputController final : public Component {
    void Awake() override;
    void OnCancelDown();
    void OnBackButtonPressed() const;

    bool takenByControl = false; ///< controls act on the press, and dialogs on the release
};

} // namespace game
