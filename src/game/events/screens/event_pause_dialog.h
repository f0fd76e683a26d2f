#pragma once

#include "game/events/flow/game_event_context.h"
#include "game/ui/dialogs/dialog_bases.h"

namespace game {

/// The one pause menu of every contest. While it is open, game time and every sound stand still. Each way out goes
/// through the contest's context, which gives it the contest's own meaning; each sets time running again.
class EventPauseDialog final : public BasePopUpDialogWithContext<GameEventContext> {
public:
    void OnOpen();
    void BackButtonActions() override { Resume(); }

    void Resume();
    void Restart();
    void ReturnToFreeride();

    /// Time at its normal pace and sound on, whatever they were before.
    static void UnfreezeTime();
};

} // namespace game
