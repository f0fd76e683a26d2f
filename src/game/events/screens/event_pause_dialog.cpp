/*
 * Stops the game clock and the audio while the pause menu is up, and gives the player three ways
 * out of it. Each way out keeps one order: do nothing if the dialog is already closing, unfreeze,
 * tell the contest's context, then close.
 */
#include "game/events/screens/event_pause_dialog.h"

#include "engine/async/time.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game {

void EventPauseDialog::OnOpen() {
    Time::SetScale(0);
    Audio::Get().paused = true;
}

void EventPauseDialog::UnfreezeTime() {
    Time::SetScale(1);
    Audio::Get().paused = false;
}

void EventPauseDialog::Resume() {
    if (IsClosing())
        return;
    // Time runs again before the context acts, so whatever it starts does not begin at a time
    // scale of 0.
    UnfreezeTime();
    LogInfo("resume");
    ctx->ResumeGame();
    Close();
}

void EventPauseDialog::Restart() {
    if (IsClosing())
        return;
    UnfreezeTime();
    ctx->RestartGamEvent();
    Close();
}

void EventPauseDialog::ReturnToFreeride() {
    if (IsClosing())
        return;
    UnfreezeTime();
    ctx->AbortGameEventAndGotToFreeride();
    Close();
}

namespace {

void Layout(EventPauseDialog& dialog) {
    using namespace kit;
    PopUp(dialog, "Paused",
          {
              Button("Resume", Icon::PlayArrow).Primary().Focused().OnClick(&EventPauseDialog::Resume),
              Button("Restart", Icon::RestartAlt).OnClick(&EventPauseDialog::Restart),
              Button("Back to the city", Icon::DirectionsCar).OnClick(&EventPauseDialog::ReturnToFreeride),
          },
          size::panel);
}

const DialogTemplate<EventPauseDialog> registration(&Layout);

} // namespace
} // namespace game
