#pragma once

#include "game/core/contexts/game_context.h"
#include "game/ui/dialogs/dialog_bases.h"

namespace game {

/// The places to ride in, with a warning where the device has little memory for them.
class SelectLocationDialog final : public BasePopUpDialogWithContext<GameContext> {
public:
    static constexpr int leastMemoryMb = 1700;

    void OnOpen();

    Ref<Node> warningMemoryPanel;
    Ref<Node> content;
};

} // namespace game
