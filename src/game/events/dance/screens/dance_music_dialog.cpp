/*
 * Lets the player settle the song and the length of a dance, then starts the event or returns to
 * driving. Opening makes sure that a song plays, stores the shortest play time and subscribes
 * UpdateView to the music manager's changes; closing ends that subscription. The chosen seconds go
 * to the city's events controller rather than staying here, so they must be stored before
 * PlayDance starts the event. Both contexts are handed on when the player goes to choose another
 * source.
 */
#include "game/events/dance/screens/dance_music_dialog.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/registry/registries.h"
#include "game/events/city/city_event.h"
#include "game/events/dance/screens/dance_music_source_dialogs.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/kit/kit.h"
#include "game/world/audio/screens/music_player_dialog.h"
#include "game/world/audio/screens/play_time_widgets.h"

namespace game {

void DanceMusicPlayerDialog::OnOpen() {
    musicManager = ManagerLocator::Get<IMusicManager>();
    // A song that is already playing goes on undisturbed.
    if (!musicManager->GetCurrentAudioClip() || !musicManager->IsPlaying())
        musicManager->PlayMusic(musicManager->CurrentTrackIndex());
    playTimeWidget->Init(musicManager->SelectedMusicLenght(), MIN_PLAY_TIME, MIN_PLAY_TIME,
                         Bind(this, &DanceMusicPlayerDialog::UpdatePlayTime));
    // Stored at once, so that a dance started without touching the widget does not take the length
    // left by an earlier one.
    UpdatePlayTime(MIN_PLAY_TIME);
    musicManager->AnyChanged().Subscribe(Bind(this, &DanceMusicPlayerDialog::UpdateView));
    UpdateView();
}

void DanceMusicPlayerDialog::OnDialogClose() {
    // The manager is null if OnOpen never ran. The binding must name the same object and method as
    // in OnOpen to match the subscription.
    if (musicManager)
        musicManager->AnyChanged().Unsubscribe(Bind(this, &DanceMusicPlayerDialog::UpdateView));
}

void DanceMusicPlayerDialog::UpdateView() {
    trackName->SetText(musicManager->CurrentTrackName());
    playTimeWidget->UpdateTrackLenght(musicManager->SelectedMusicLenght());
}

// Refreshes the clock and gates the dance button: a song of 44 seconds leaves it disabled, one of
// 45 enables it.
void DanceMusicPlayerDialog::Update() {
    if (!musicManager)
        return;
    trackTime->SetText(fmt::format("{} / {}",
                                   Formatters::FormatTimeMinutesSeconds(musicManager->GetCurrentPlaybackTime()),
                                   Formatters::FormatTimeMinutesSeconds(musicManager->SelectedMusicLenght())));
    // A song too short for the least play time cannot be danced to.
    playButton->interactable =
        musicManager->GetCurrentAudioClip() && musicManager->SelectedMusicLenght() >= MIN_PLAY_TIME;
}

void DanceMusicPlayerDialog::PlayNext() {
    musicManager->PlayNext();
}

void DanceMusicPlayerDialog::PlayPrevious() {
    musicManager->PlayPrevious();
}

void DanceMusicPlayerDialog::ChooseSong() {
    // This dialog stays open under the list and redraws once the list closes.
    UI().Open<MusicPlayerDialog>(WhenClosed(Bind(this, &DanceMusicPlayerDialog::UpdateView)));
}

void DanceMusicPlayerDialog::ChooseSource() {
    if (IsClosing())
        return;
    Close();
    UI().Open<SelectMusicCategoryDialog>(ctx, secondCtx);
}

void DanceMusicPlayerDialog::UpdatePlayTime(float seconds) {
    ctx->city->eventsController.curPlayTime = seconds;
}

void DanceMusicPlayerDialog::PlayDance() {
    if (IsClosing())
        return;
    // The check above keeps a second press during closing from starting the event twice.
    ctx->city->StartEvent(*secondCtx);
    Close();
}

void DanceMusicPlayerDialog::BackButtonActions() {
    if (IsClosing())
        return;
    Close();
    // Only this way out pauses the song; starting the dance or changing the source leaves it
    // playing.
    musicManager->Pause();
    ctx->freeride->EnterFreerideGameMode();
}

namespace kit {
namespace {

void Layout(DanceMusicPlayerDialog& dialog) {
    using Music = DanceMusicPlayerDialog;
    PopUp(
        dialog, "Choose the song",
        {
            Row({
                    IconButton(Icon::SkipPrevious, "Previous song").OnClick(&Music::PlayPrevious),
                    Column({Heading().Literal().OneLine().Centered().Into(dialog.trackName),
                            Caption().Centered().Into(dialog.trackTime)})
                        .Gap(space::tight)
                        .Grow(),
                    IconButton(Icon::SkipNext, "Next song").OnClick(&Music::PlayNext),
                    IconButton(Icon::LibraryMusic, "All songs").OnClick(&Music::ChooseSong),
                    IconButton(Icon::Tune, "Source").OnClick(&Music::ChooseSource),
                })
                .Gap(space::normal),
            Widget(&SelectPlayTimeWidget::Layout).Into(dialog.playTimeWidget),
            Actions({
                Button("Back", Icon::ArrowBack).OnClick(&Music::BackButtonActions),
                Button("Dance", Icon::MusicNote).Primary().Focused().Into(dialog.playButton).OnClick(&Music::PlayDance),
            }),
        });
}

// Nothing refers to this object by name; constructing it ties the layout to the dialog's type.
const DialogTemplate<DanceMusicPlayerDialog> registration(&Layout);

} // namespace
} // namespace kit
} // namespace game
