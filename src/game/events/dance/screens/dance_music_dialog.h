#pragma once

#include "game/ui/dialogs/dialog_bases.h"
#include "game/world/audio/music_manager_interface.h"

namespace game {

class CityEvent;
class GameplayContext;
class SelectPlayTimeWidget;

/// Before a dance: the song to dance to and how long, then the dance itself. Backing out pauses the song and goes
/// back to driving.
class DanceMusicPlayerDialog final : public BaseDialogWithContext<GameplayContext, CityEvent> {
public:
    static constexpr int MIN_PLAY_TIME = 45; ///< seconds

    void OnOpen();
    void BackButtonActions() override;
    void UpdateView() override;

    void PlayNext();
    void PlayPrevious();
    /// The whole list, the player's own music and the search for it, as the radio offers them.
    void ChooseSong();
    /// The game's songs, a file of the player's own, or the music found on the device.
    void ChooseSource();
    void UpdatePlayTime(float seconds);
    void PlayDance();

    Ref<UiText> trackName;
    Ref<UiText> trackTime;
    Ref<engine::Button> playButton;
    Ref<SelectPlayTimeWidget> playTimeWidget;

private:
    void OnDialogClose() override;
    void Update() override;

    Ref<IMusicManager> musicManager;
};

} // namespace game
