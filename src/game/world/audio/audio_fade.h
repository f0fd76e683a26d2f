#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Ramps the volume of the audio source beside it between silence and `volume` over `length` seconds of game time,
/// forwards or backwards. It stops at either end, and stands still at a speed of 0.
class VolumeFade final : public Component {
public:
    explicit VolumeFade(float length = 1, float volume = 1) : length(length), volume(volume) {}

    void Play();
    bool IsPlaying() const { return playing; }

    float length;
    float volume;    ///< at the far end of the ramp
    float time = 0;  ///< seconds into the ramp
    float speed = 1; ///< below 0 it runs backwards, towards silence

private:
    void Update() override;
    void Apply() const;

    bool playing = false;
};

/// Plays the object's sound together with its fade: at a speed above 0 the sound fades in from silence, below 0 it
/// fades out from its full volume and the object is destroyed once it is silent. Without a fade, a speed of 0 or less
/// destroys the object at once.
Task<> FadeAudioObject(Node& object, float fadeSpeed);

} // namespace game
