#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

#include <map>

namespace engine {
class AudioClip;
}

namespace game {

/// Sets the mixer to the player's volumes, and plays flat one-off sounds. One lives for the whole run; without it
/// they are silent. Clips are named by their addresses.
class AudioManager final : public Component {
public:
    static constexpr char sfxButtonClick[] = "Sounds/Ui/Click";
    static constexpr char sfxMoney[] = "Sounds/Ui/Purchase";
    static constexpr char sfxCardFlip[] = "Sounds/Effects/CardFlip";
    static constexpr char sfxLevelUp[] = "Sounds/Effects/LevelUp";

    /// With `blockMultiplePlaying` it is left out while an earlier blocking play of the same clip lasts.
    static void CreatePlayAudioObject(const std::string& clip, bool blockMultiplePlaying = false, float pitch = 1,
                                      float volume = 1);
    static void LoadAudioSettings();

    /// Decoded once, and kept for the run.
    std::shared_ptr<const AudioClip> Clip(const std::string& address);

    static inline Ref<AudioManager> ins;

private:
    void Awake() override;

    std::map<std::string, std::shared_ptr<const AudioClip>> clips;
    std::map<std::string, Ref<Node>> playedSound;
};

} // namespace game
