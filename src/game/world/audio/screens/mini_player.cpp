#include "game/world/audio/screens/mini_player.h"

#include "game/core/registry/registries.h"
#include "game/core/storage/settings_assistant.h"
#include "game/ui/kit/kit.h"
#include "game/world/audio/screens/music_player_dialog.h"

namespace game {

void MiniPlayer::Layout(MiniPlayer& player) {
    using namespace kit;
    const auto skip = [](Icon icon, std::string name, bool next) {
        return IconButton(icon, std::move(name)).Quiet().Small().Do([next](Node& node) {
            auto& button = node.AddComponent<PlayerNextPreviousButton>();
            button.next = next;
            PartOf<engine::Button>(node).onClick.SubscribePermanently(Bind(&button, &PlayerNextPreviousButton::Click));
        });
    };
    Build(player,
          Row({Symbol(Icon::MusicNote).Accent(), Caption().OneLine().Width(size::tile).Into(player.trackName),
               skip(Icon::SkipPrevious, "Previous song", false),
               IconButton(Icon::Pause, "Play or pause").Quiet().Small().Do([](Node& node) {
                   auto& button = node.AddComponent<PlayPauseButton>();
                   button.icon = PartOf<UiImage>(node.Child(0));
                   PartOf<engine::Button>(node).onClick.SubscribePermanently(
                       Bind(&button, &PlayPauseButton::PlayPause));
               }),
               skip(Icon::SkipNext, "Next song", true),
               IconButton(Icon::LibraryMusic, "Songs").Quiet().Small().OnClick([] { UI().Open<MusicPlayerDialog>(); })})
              .Gap(space::tight)
              .Padding(space::normal, space::tight)
              .Background(color::panel));
}

void MiniPlayer::GarageLayout(MiniPlayer& player) {
    player.isGarage = true;
    Layout(player);
}

void MiniPlayer::OnEnable() {
    constexpr float secondsBetweenChecks = 2;
    musicManager = ManagerLocator::Get<IMusicManager>();
    musicManager->AnyChanged().Subscribe(Bind(this, &MiniPlayer::UpdateView));
    CallRepeatedly(0, secondsBetweenChecks, [this] { CheckPlayedTracks(); });
    UpdateView();
}

void MiniPlayer::OnDisable() {
    CancelDelayedCalls();
    if (musicManager)
        musicManager->AnyChanged().Unsubscribe(Bind(this, &MiniPlayer::UpdateView));
}

// A fade-out leaves the radio unpaused, so the music comes back by itself once the player drives out.
void MiniPlayer::CheckPlayedTracks() {
    if (!isGarage || SettingsAssistant::PlayMusicInGarage.Get())
        musicManager->PlayNextIfNotPlayingAndNotPaused();
    else if (musicManager->IsPlaying())
        musicManager->SmoothPause();
}

void MiniPlayer::UpdateView() {
    trackName->SetText(musicManager->CurrentTrackName());
}

void PlayPauseButton::OnEnable() {
    musicManager = ManagerLocator::Get<IMusicManager>();
}

void PlayPauseButton::FixedUpdate() {
    icon->sprite = theme::SpriteOf(musicManager->IsPlaying() ? Icon::Pause : Icon::PlayArrow);
}

void PlayPauseButton::PlayPause() {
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
