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
    UnfreezeTime();
    LogInfo("resume");
    ctx->ResumeGame();
    Close();
}

void EventPauseDialog::Restart() {
    if (IsClosing())
        return;
    UnfreezeTime();
    Close();
    ctx->RestartGamEvent();
}

void EventPauseDialog::ReturnToFreeride() {
    if (IsClosing())
        return;
    UnfreezeTime();
    Close();
    ctx->AbortGameEventAndGotToFreeride();
}

namespace kit {
namespace {

void Layout(EventPauseDialog& dialog) {
    using Pause = EventPauseDialog;
    PopUp(dialog, "Paused",
          {
              Button("Resume", Icon::PlayArrow).Primary().Focused().OnClick(&Pause::Resume),
              Button("Restart", Icon::Replay).OnClick(&Pause::Restart),
              Button("Back to free ride", Icon::DirectionsCar).OnClick(&Pause::ReturnToFreeride),
          });
}

const DialogTemplate<EventPauseDialog> registration(&Layout);

} // namespace
} // namespace kit
} // namespace game
