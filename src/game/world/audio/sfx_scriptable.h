#pragma once

#include "engine/base/json/record.h"
#include "engine/math/math.h"
#include "engine/math/math_json.h"
#include "game/prelude.h"

namespace game {

/// A sound effect: its variants, and how much each play may differ from the last.
///
///     const SFXScriptable hit{.clips = {"Sounds/Props/Wood1", "Sounds/Props/Wood2"}, .isRandomPlay = true};
///     hit.Play(GetNode().Position());
struct SFXScriptable {
    /// What one play draws: the clip, and its volume and pitch within their ranges.
    struct Draw {
        int clipIndex = 0;
        float volumeValue = 1;
        float pitchValue = 1;
    };

    /// On a pooled player. Silent where there is no `AudioEffectsSpawner`.
    void Play(Vec3 position) const;
    Draw SetAudioSettingsValues() const;
    void Describe(Fields& fields);

    std::vector<std::string> clips; ///< addresses
    std::string mixerGroup = "Master/SoundEffects";
    Vec2 volume{1, 1}; ///< least and most
    Vec2 pitch{1, 1};
    float spatialBlendValue = 1; ///< 0 is flat, 1 comes from its place
    bool isRandomPlay = false;
    int clipIndex = 0; ///< unless one is drawn at random
};

/// The effects that belong to no one thing, from "audio_effects.json".
struct AudioEffectsDB {
    static AudioEffectsDB Load();
    void Describe(Fields& fields);

    SFXScriptable checkpointSFX;
    SFXScriptable winSFX;
    SFXScriptable loseSFX;
    SFXScriptable countdownTickSFX; ///< each number of a countdown
    SFXScriptable countdownGoSFX;
};

} // namespace game
