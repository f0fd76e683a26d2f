#include "game/world/audio/screens/mini_player.h"

#include "game/ui/kit/kit.h"
#include "game/world/audio/music_manager.h"
#include "game/world/audio/screens/music_player_dialog.h"

namespace game {

void MiniPlayer::Layout(MiniPlayer& player) {
    using namespace kit;
    const auto key = [](Icon icon, std::string name, void (MusicManager::*press)()) {
        return IconButton(icon, std::move(name)).Quiet().Small().OnClick([press] { (*MusicManager::ins.*press)(); });
    };
    Build(player,
          Row({Symbol(Icon::MusicNote).Accent(), Caption().OneLine().Width(size::tile).Into(player.trackName),
               key(Icon::SkipPrevious, "Previous song", &MusicManager::PlayPrevious),
               key(Icon::Pause, "Play or pause", &MusicManager::PlayPause).Do([&player](Node& node) {
                   player.playIcon = PartOf<UiImage>(node.Child(0));
               }),
               key(Icon::SkipNext, "Next song", &MusicManager::PlayNext),
               IconButton(Icon::LibraryMusic, "Songs").Quiet().Small().OnClick([] { UI().Open<MusicPlayerDialog>(); })})
              .Gap(space::tight)
              .Padding(space::normal, space::tight)
              .Background(color::panel));
}

void MiniPlayer::OnEnable() {
    constexpr float secondsBetweenChecks = 2;
    MusicManager::ins->anyChanged.Subscribe(Bind(this, &MiniPlayer::UpdateView));
    CallRepeatedly(0, secondsBetweenChecks, [] { MusicManager::ins->PlayNextIfNotPlayingAndNotPaused(); });
    UpdateView();
}

void MiniPlayer::OnDisable() {
    CancelDelayedCalls();
    if (MusicManager::ins)
        MusicManager::ins->anyChanged.Unsubscribe(Bind(this, &MiniPlayer::UpdateView));
}

void MiniPlayer::UpdateView() {
    trackName->SetText(MusicManager::ins->CurrentTrackName());
    playIcon->sprite = theme::SpriteOf(MusicManager::ins->IsPlaying() ? Icon::Pause : Icon::PlayArrow);
}

} // namespace game
