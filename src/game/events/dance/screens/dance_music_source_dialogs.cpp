/*
 * Offers the sources of a dance's music and, for a file of the player's own, the screen that picks
 * it and starts the dance. A choice sets the music manager's category, saves it as a setting and
 * replaces the dialog with the next one, handing on both contexts. The file screen follows the
 * manager's changes from OnOpen to OnDialogClose and passes the chosen seconds on through the
 * city's events controller. Its back button returns to the sources, while theirs returns to
 * driving.
 */
#include "game/events/dance/screens/dance_music_source_dialogs.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/registry/registries.h"
#include "game/core/storage/settings_assistant.h"
#include "game/events/city/city_event.h"
#include "game/events/dance/screens/dance_music_dialog.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/events/freeride/screens/gameplay_control_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/kit/kit.h"
#include "game/world/audio/screens/music_player_dialog.h"
#include "game/world/audio/screens/play_time_widgets.h"

namespace game {

// Applies a choice to the manager and to the saved settings. Choosing the category that is already
// set leaves the current song alone; a new one starts the first song of its list, if it has any.
void SelectMusicCategoryDialog::ChooseSource(MusicPlayerCategory category) {
    IMusicManager& music = *ManagerLocator::Get<IMusicManager>();
    // Compared before the category is set, since afterwards the two would be equal.
    const bool changed = music.CurrentCategory() != category;
    music.SetCurrentCategory(category);
    // Saved as the enum's number, so renumbering MusicPlayerCategory would change the meaning of
    // settings already stored.
    SettingsAssistant::MusicPlayerCategory.Set(static_cast<int>(category));
    // A dance needs a song of the chosen kind playing; there is none while the player has no music of their own.
    if (changed && !music.CurrentList().empty())
        music.PlayMusic(0);
}

void SelectMusicCategoryDialog::SelectGameMusic() {
    if (IsClosing())
        return;
    // The source is switched before the next dialog opens, because its OnOpen reads the song's
    // length and starts the current track if none plays.
    ChooseSource(MusicPlayerCategory::GAME_MUSIC);
    Close();
    UI().Open<DanceMusicPlayerDialog>(ctx, secondCtx);
}

void SelectMusicCategoryDialog::SelectMusicManual() {
    if (IsClosing())
        return;
    ChooseSource(MusicPlayerCategory::USER_MUSIC);
    Close();
    UI().Open<SelectMusicManuallyDialog>(ctx, secondCtx);
}

// Sets the same category as SelectMusicManual; the two differ in the dialog that follows, here the
// one with the track buttons.
void SelectMusicCategoryDialog::AutomaticSearchMusic() {
    if (IsClosing())
        return;
    ChooseSource(MusicPlayerCategory::USER_MUSIC);
    Close();
    UI().Open<DanceMusicPlayerDialog>(ctx, secondCtx);
}

void SelectMusicCategoryDialog::BackButtonActions() {
    if (IsClosing())
        return;
    Close();
    // Driving needs both its controls on the screen and the gameplay input state.
    UI().Open<GameplayControlDialog>(ctx->freeride);
    ctx->freeride->SetInputStateGameplay();
}

// Unlike DanceMusicPlayerDialog, this starts no song when none plays: the player may not have
// picked a file yet.
void SelectMusicManuallyDialog::OnOpen() {
    musicManager = ManagerLocator::Get<IMusicManager>();
    selectGameTime->Init(musicManager->SelectedMusicLenght(), MIN_PLAY_TIME, MIN_PLAY_TIME,
                         Bind(this, &SelectMusicManuallyDialog::UpdatePlayTime));
    // The default is stored at once, so a length left by an earlier dance is not reused.
    UpdatePlayTime(MIN_PLAY_TIME);
    musicManager->AnyChanged().Subscribe(Bind(this, &SelectMusicManuallyDialog::UpdateView));
    UpdateCover();
    UpdateView();
}

void SelectMusicManuallyDialog::OnDialogClose() {
    // Null if the dialog closes without OnOpen having run.
    if (musicManager)
        musicManager->AnyChanged().Unsubscribe(Bind(this, &SelectMusicManuallyDialog::UpdateView));
}

// Decides both the name shown and whether the dance can start. It uses the manager unchecked, so
// it may be called only after OnOpen has set it.
bool SelectMusicManuallyDialog::HasFile() const {
    // Until a file of the player's own plays, the song heard is still one of the game's.
    return musicManager->CurrentCategory() == MusicPlayerCategory::USER_MUSIC && !musicManager->CurrentList().empty() &&
           musicManager->GetCurrentAudioClip();
}

void SelectMusicManuallyDialog::UpdateCover() {
    musicCover->SetActive(false);
}

void SelectMusicManuallyDialog::UpdateView() {
    labelSong->SetText(HasFile() ? musicManager->CurrentTrackName() : "No file picked yet");
    selectGameTime->UpdateTrackLenght(musicManager->SelectedMusicLenght());
}

void SelectMusicManuallyDialog::Update() {
    if (!musicManager)
        return;
    trackTime->SetText(fmt::format("{} / {}",
                                   Formatters::FormatTimeMinutesSeconds(musicManager->GetCurrentPlaybackTime()),
                                   Formatters::FormatTimeMinutesSeconds(musicManager->SelectedMusicLenght())));
    // A file of 30 seconds shows its name but leaves the button disabled. Without a file the
    // button stays disabled, however long the game's song that is playing.
    playButton->interactable =
        HasFile() && musicManager->SelectedMusicLenght() >= DanceMusicPlayerDialog::MIN_PLAY_TIME;
}

void SelectMusicManuallyDialog::PickFile() {
    // The picker opens over this dialog, and the view is redrawn when it closes, whether or not a
    // file was picked.
    UI().Open<MusicFilePickerDialog>(WhenClosed(Bind(this, &SelectMusicManuallyDialog::UpdateView)));
}

void SelectMusicManuallyDialog::UpdatePlayTime(float seconds) {
    // Kept in the controller because the length must outlive this dialog; the show dance copies
    // curPlayTime when it is set up.
    ctx->city->eventsController.curPlayTime = seconds;
}

void SelectMusicManuallyDialog::PlayGame() {
    if (IsClosing())
        return;
    // The song is not paused here; a show dance restarts it from the beginning when the player
    // starts.
    ctx->city->StartEvent(*secondCtx);
    Close();
}

void SelectMusicManuallyDialog::BackButtonActions() {
    if (IsClosing())
        return;
    Close();
    // The sources open with the song paused. If the same source is chosen again, ChooseSource
    // starts nothing and DanceMusicPlayerDialog::OnOpen resumes the music.
    musicManager->Pause();
    UI().Open<SelectMusicCategoryDialog>(ctx, secondCtx);
}

namespace kit {
namespace {

void LayoutCategory(SelectMusicCategoryDialog& dialog) {
    using Category = SelectMusicCategoryDialog;
    PopUp(dialog, "Music for the dance",
          {
              Text("Dance to one of the game's songs, to a file of your own, or to the music found on this device."),
              Column({
                         Button("The game's songs", Icon::LibraryMusic)
                             .Primary()
                             .Focused()
                             .OnClick(&Category::SelectGameMusic),
                         Button("A file of my own", Icon::FolderOpen).OnClick(&Category::SelectMusicManual),
                         Button("Find my music", Icon::Search).OnClick(&Category::AutomaticSearchMusic),
                     })
                  .Gap(space::tight),
              Actions({Button("Back", Icon::ArrowBack).OnClick(&Category::BackButtonActions)}),
          });
}

void LayoutManually(SelectMusicManuallyDialog& dialog) {
    using Manually = SelectMusicManuallyDialog;
    // The controls tied to fields here are used without null checks by OnOpen, UpdateView and
    // Update, so each of them has to stay in the layout.
    PopUp(dialog, "Dance to a file",
          {
              Row({
                      Symbol(Icon::Album, size::largeIcon).Accent().Into(dialog.musicCover),
                      Column({Heading().Literal().OneLine().Centered().Into(dialog.labelSong),
                              Caption().Centered().Into(dialog.trackTime)})
                          .Gap(space::tight)
                          .Grow(),
                      IconButton(Icon::FolderOpen, "Pick a file").Focused().OnClick(&Manually::PickFile),
                  })
                  .Gap(space::normal),
              Widget(&SelectPlayTimeWidget::Layout).Into(dialog.selectGameTime),
              Actions({
                  Button("Back", Icon::ArrowBack).OnClick(&Manually::BackButtonActions),
                  Button("Dance", Icon::MusicNote)
                      .Primary()
                      .Focused()
                      .Into(dialog.playButton)
                      .OnClick(&Manually::PlayGame),
              }),
          });
}

const DialogTemplate<SelectMusicCategoryDialog> category(&LayoutCategory);
const DialogTemplate<SelectMusicManuallyDialog> manually(&LayoutManually);

} // namespace
} // namespace kit
} // namespace game
