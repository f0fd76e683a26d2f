#pragma once

#include "game/events/flow/game_event_context.h"
#include "game/ui/dialogs/dialog_bases.h"

namespace game {

/// The pause of every contest. It stops game time and all sound while it is open; each way out goes through the
/// event's context, so that each event gives resume, restart and leaving its own meaning.
class EventPauseDialog final : public AsPopUp<BaseDialogWithContext<GameEventContext>> {
public:
    void OnOpen();
    void BackButtonActions() override { Resume(); }

    void Resume();
    void Restart();
    void ReturnToFreeride();

private:
    /// Game time runs at its normal rate again, whatever it was before, and sound plays.
    static void UnfreezeTime();
};

} // namespace game
