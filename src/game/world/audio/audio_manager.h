#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

#include <map>
#include <set>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace game {

class AudioObject;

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
    /// Always heard, on a speaker of its own that lasts as long as the clip. None without a manager or a clip.
    static Ref<AudioObject> CreateAndPlayAudioObject(const std::string& clip, float volume = 1, float pitch = 1);
    static void LoadAudioSettings();

    /// Decoded once, and kept for the run.
    std::shared_ptr<const AudioClip> Clip(const std::string& address);

    static inline Ref<AudioManager> ins;

private:
    friend class AudioObject;

    void Awake() override;

    std::map<std::string, std::shared_ptr<const AudioClip>> clips;
    std::multiset<std::string> playedSound; ///< the clips of the blocking plays that last
};

/// The speaker of one such sound.
class AudioObject final : public Component {
public:
    void Init(std::shared_ptr<const AudioClip> clip, float volume);
    /// It holds back the plays of its clip that block, until it is gone.
    void Block(std::string address) { blockedClip = std::move(address); }
    /// After that many seconds of game time.
    void InvokeDestroy(float delay);

    Ref<AudioSource> source;

private:
    void DestroyInvokeDelayed() { GetNode().Destroy(); }
    void OnDestroy() override;

    std::string blockedClip;
};

} // namespace game
