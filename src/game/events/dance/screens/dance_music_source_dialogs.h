#pragma once

#include "game/ui/dialogs/dialog_bases.h"
#include "game/world/audio/music_manager_interface.h"

namespace game {

class CityEvent;
class GameplayContext;
class SelectPlayTimeWidget;

/// Where a dance's music comes from: the game's own songs, a file of the player's, or the player's music found on
/// the device. Each choice leads on to the screen that starts the dance; backing out goes back to driving.
class SelectMusicCategoryDialog final : public BaseDialogWithContext<GameplayContext, CityEvent> {
public:
    void BackButtonActions() override;

    void SelectGameMusic();
    void SelectMusicManual();
    void AutomaticSearchMusic();

private:
    void ChooseSource(MusicPlayerCategory category);
};

/// A dance to a file that the player picks: the song, how long to dance, and the dance itself. Backing out pauses
/// the song and offers the sources again.
class SelectMusicManuallyDialog final : public BaseDialogWithContext<GameplayContext, CityEvent> {
public:
    static constexpr int MIN_PLAY_TIME = 45; ///< seconds, as for every dance

    void OnOpen();
    void BackButtonActions() override;
    void UpdateView() override;

    void PickFile();
    /// The picked file shows no cover of its own.
    void UpdateCover();
    void PlayGame();

    Ref<Node> musicCover;
    Ref<UiText> labelSong;
    Ref<UiText> trackTime;
    Ref<engine::Button> playButton;
    Ref<SelectPlayTimeWidget> selectGameTime;

private:
    void OnDialogClose() override;
    void Update() override;
    void UpdatePlayTime(float seconds);
    bool HasFile() const;

    Ref<IMusicManager> musicManager;
};

} // namespace game
