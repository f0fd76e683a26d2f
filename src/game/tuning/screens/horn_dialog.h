#pragma once

#include "game/tuning/screens/base_tuning_dialog.h"

namespace engine {
class AudioSource;
class AudioClip;
} // namespace engine

namespace game {

/// The horn of the car in the studio, stepped through one at a time and heard as it is chosen. The choice is the
/// build's `soundHorn`, which the car sounds once it is next built.
class HornDialog final : public BaseTuningDialog {
public:
    void OnOpen();
    void OnDialogClose() override;

    void LoadSounds();
    void NextSound();
    void PreviousSound();
    /// Plays the current one again.
    void PlayAndSelectSound();

    Ref<UiText> SoundName;
    Ref<AudioSource> audioSource;
    int currentSoundIndex = 0;
    std::vector<std::pair<std::string, std::shared_ptr<const AudioClip>>> hornSounds; ///< by name
};

} // namespace game
