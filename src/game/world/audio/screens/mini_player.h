#pragma once

#include "game/ui/dialogs/dialog_bases.h"
#include "game/world/audio/music_manager_interface.h"

namespace game {

/// The radio's buttons and the name of its song. While one is on the screen, the next song follows the last.
class MiniPlayer final : public Component {
public:
    static void Layout(MiniPlayer& player);
    /// The garage's: silent there while the player has switched the garage's music off.
    static void GarageLayout(MiniPlayer& player);

    /// Goes on to the next song when the last has ended; in a silent garage, fades the song out instead.
    void CheckPlayedTracks();
    /// Unfolds the panel with the song's name and the buttons; the latest of the two wins.
    void ShowPlayer();
    void HidePlayer();

    bool isGarage = false;
    float slideSeconds = 1;
    float openWidth = 0; ///< of the drawer with the name and the buttons

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateView();

    void Slide(bool shown);

    Ref<UiText> trackName;
    Ref<engine::Button> showButton;
    Ref<engine::Button> hideButton;
    Ref<UiGroup> panel;
    Ref<IMusicManager> musicManager;
};

/// A button that pauses the radio while it plays and resumes it otherwise, showing the icon of what it will do.
class PlayPauseButton final : public Component {
public:
    void PlayPause();

    Ref<UiImage> icon;

private:
    void OnEnable() override;
    void FixedUpdate() override;

    Ref<IMusicManager> musicManager;
};

/// Skips to the next song, or back to the previous one.
class PlayerNextPreviousButton final : public Component {
public:
    void Click();

    bool next = true;

private:
    void OnEnable() override;

    Ref<IMusicManager> musicManager;
};

} // namespace game
