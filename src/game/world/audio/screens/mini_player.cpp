/*
 * Builds the radio's small bar and, while it is enabled, keeps the music going with a regular
 * check. The buttons hold no playback state: they call `IMusicManager`, whose `AnyChanged` event
 * brings the song's name back through `UpdateView`, while the play icon is polled. `Layout` fills
 * the references that the other methods use, so it has to come first. `Slide` opens and closes the
 * drawer, with the panel's alpha as the measure of how far it is open.
 */
#include "game/world/audio/screens/mini_player.h"

#include "engine/async/tween/tween.h"
#include "engine/ui/ui_group.h"
#include "game/core/registry/registries.h"
#include "game/core/storage/settings_assistant.h"
#include "game/ui/kit/kit.h"
#include "game/world/audio/screens/music_player_dialog.h"
#include "game/world/audio/screens/music_visualizer.h"

namespace game {

void MiniPlayer::Layout(MiniPlayer& player) {
    using namespace kit;
    // One recipe for both skip buttons; the `next` flag alone decides which way `Click` goes.
    const auto skip = [](Icon icon, std::string name, bool next) {
        return IconButton(icon, std::move(name)).Quiet().Small().Do([next](Node& node) {
            auto& button = node.AddComponent<PlayerNextPreviousButton>();
            button.next = next;
            PartOf<engine::Button>(node).onClick.SubscribePermanently(Bind(&button, &PlayerNextPreviousButton::Click));
        });
    };
    Build(player, Row({Widget(&MusicVisualizerImage::Layout),
                       IconButton(Icon::ChevronLeft, "Show the radio")
                           .Quiet()
                           .Small()
                           .Into(player.showButton)
                           .OnClick(&MiniPlayer::ShowPlayer),
                       IconButton(Icon::ChevronRight, "Hide the radio")
                           .Quiet()
                           .Small()
                           .Into(player.hideButton)
                           .OnClick(&MiniPlayer::HidePlayer),
                       Row({Caption().OneLine().Width(size::thumbnail).Into(player.trackName),
                            skip(Icon::SkipPrevious, "Previous song", false),
                            IconButton(Icon::Pause, "Play or pause").Quiet().Small().Do([](Node& node) {
                                auto& button = node.AddComponent<PlayPauseButton>();
                                // The picture is the button's first child. `FixedUpdate` swaps its
                                // sprite, so it has to be set here.
                                button.icon = PartOf<UiImage>(node.Child(0));
                                PartOf<engine::Button>(node).onClick.SubscribePermanently(
                                    Bind(&button, &PlayPauseButton::PlayPause));
                            }),
                            skip(Icon::SkipNext, "Next song", true),
                            IconButton(Icon::LibraryMusic, "Songs").Quiet().Small().OnClick([] {
                                UI().Open<MusicPlayerDialog>();
                            })})
                           .Gap(space::tight)
                           .With<UiGroup>()
                           .Into(player.panel)})
                      .Gap(space::tight)
                      .Padding(space::normal, space::tight)
                      .Background(color::panel));
    // Folded away at first, as after `HidePlayer`; what shows of it is cut at its edge.
    UiRect& drawer = UiRect::Of(player.panel->GetNode());
    drawer.clipMargin = 0;
    // Width and alpha both start at 0 because `Slide` reads the alpha as the opened fraction and
    // sets the width from it.
    drawer.EditHints().width = 0;
    player.hideButton->GetNode().SetActive(false);
    player.panel->alpha = 0;
    player.panel->GetNode().SetActive(false);
}

void MiniPlayer::GarageLayout(MiniPlayer& player) {
    player.isGarage = true;
    Layout(player);
}

void MiniPlayer::OnEnable() {
    constexpr float secondsBetweenChecks = 2;
    musicManager = ManagerLocator::Get<IMusicManager>();
    musicManager->AnyChanged().Subscribe(Bind(this, &MiniPlayer::UpdateView));
    // The end of a song is noticed only at the next check, so up to about two seconds of silence
    // can lie between songs.
    CallRepeatedly(secondsBetweenChecks, secondsBetweenChecks, [this] { CheckPlayedTracks(); });
    // Changes raised while this was disabled were not heard, so the name is fetched afresh.
    UpdateView();
}

void MiniPlayer::OnDisable() {
    CancelDelayedCalls();
    // The radio may already be gone at this point. The same object and method are bound again to
    // name the subscription to remove.
    if (musicManager)
        musicManager->AnyChanged().Unsubscribe(Bind(this, &MiniPlayer::UpdateView));
}

// A fade-out leaves the radio unpaused, so the music comes back by itself once the player drives out.
void MiniPlayer::CheckPlayedTracks() {
    // Outside the garage the setting plays no part. `PlayNextIfNotPlayingAndNotPaused` leaves a
    // song the player has paused alone.
    if (!isGarage || SettingsAssistant::PlayMusicInGarage.Get())
        musicManager->PlayNextIfNotPlayingAndNotPaused();
    else if (musicManager->IsPlaying())
        musicManager->SmoothPause();
}

void MiniPlayer::ShowPlayer() {
    Slide(true);
}

void MiniPlayer::HidePlayer() {
    Slide(false);
}

// The name and the buttons slide out beside the show button, as a drawer opens, and back in.
void MiniPlayer::Slide(bool shown) {
    showButton->GetNode().SetActive(!shown);
    hideButton->GetNode().SetActive(shown);
    KillTweens(*panel);
    // Active in both directions while it moves; a closing panel is switched off only when the
    // tween completes.
    panel->GetNode().SetActive(true);
    UiRect& drawer = UiRect::Of(panel->GetNode());
    // The set width is taken away for a moment so that `PreferredWidth` measures the content and
    // not the present state of the slide. It is put back afterwards, and the tween goes on from
    // there.
    const std::optional<float> width = std::exchange(drawer.EditHints().width, std::nullopt);
    drawer.MarkLayoutDirty();
    openWidth = drawer.PreferredWidth();
    drawer.EditHints().width = width;
    // Follows the target at once, so the buttons of a closing drawer no longer react.
    panel->interactable = shown;
    const float from = panel->alpha;
    const float to = shown ? 1 : 0;
    // Starts from the present state, and the time shrinks with the way left: closing from an alpha
    // of 0.5 takes 1 * 0.5 = 0.5 seconds with the default `slideSeconds`. A reversed slide
    // therefore neither jumps nor drags.
    TweenBetween(*panel, from, to, slideSeconds * std::abs(to - from),
                 [this](float fraction) {
                     UiRect& drawer = UiRect::Of(panel->GetNode());
                     drawer.EditHints().width = fraction * openWidth;
                     drawer.MarkLayoutDirty();
                     panel->alpha = fraction;
                 })
        .SetEase(Ease::OutCubic)
        .OnComplete(Bind(this, [this, shown] { panel->GetNode().SetActive(shown); }));
}

void MiniPlayer::UpdateView() {
    trackName->SetText(musicManager->CurrentTrackName());
}

void PlayPauseButton::OnEnable() {
    musicManager = ManagerLocator::Get<IMusicManager>();
}

void PlayPauseButton::FixedUpdate() {
    // Polled, because a song that simply ends raises no `AnyChanged`.
    icon->sprite = theme::SpriteOf(musicManager->IsPlaying() ? Icon::Pause : Icon::PlayArrow);
}

void PlayPauseButton::PlayPause() {
    // Asks for the sound itself, unlike the radio's own `PlayPause`, which goes by its pause flag.
    // After a song has ended or faded out that flag is still false, and `PlayPause` would pause a
    // silent radio instead of starting it.
    if (musicManager->IsPlaying())
        musicManager->Pause();
    else
        musicManager->PlayUnpause();
}

void PlayerNextPreviousButton::OnEnable() {
    musicManager = ManagerLocator::Get<IMusicManager>();
}

void PlayerNextPreviousButton::Click() {
    if (next)
        musicManager->PlayNext();
    else
        musicManager->PlayPrevious();
}

} // namespace game
