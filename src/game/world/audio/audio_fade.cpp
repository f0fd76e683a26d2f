/*
 * Moves a source's volume along a timed ramp, and offers a coroutine that starts the sound with
 * its ramp and, when fading out, waits for the end and destroys the object.
 */
#include "game/world/audio/audio_fade.h"

#include "engine/async/time.h"
#include "engine/async/waits.h"
#include "engine/audio/audio_source.h"

namespace game {

void VolumeFade::Play() {
    time = std::clamp(time, 0.0f, length);
    playing = true;
    Apply();
}

void VolumeFade::Update() {
    if (!playing)
        return;
    time += speed * Time::Delta();
    if (time >= length || time <= 0) {
        time = std::clamp(time, 0.0f, length);
        playing = false;
    }
    Apply();
}

void VolumeFade::Apply() const {
    // With a volume of 0.8 and a length of 2, half a second in gives 0.2. A length of 0 gives the
    // full volume.
    if (const Ref<AudioSource> source = GetNode().GetComponent<AudioSource>())
        source->volume = length > 0 ? volume * time / length : volume;
}

Task<> FadeAudioObject(Node& object, float fadeSpeed) {
    // These references are kept across the waits below, during which the object may be destroyed
    // by others; the loop and the last step therefore test them again.
    const Ref<Node> node = object;
    const Ref<VolumeFade> fade = object.GetComponent<VolumeFade>();
    const Ref<AudioSource> source = object.GetComponent<AudioSource>();
    if (!fade) {
        if (fadeSpeed <= 0)
            object.Destroy();
        else if (source)
            source->Play();
        co_return;
    }

    // A fade-out starts at the far end, from full volume, wherever the ramp stood before.
    fade->time = fadeSpeed >= 0 ? 0 : fade->length;
    fade->speed = fadeSpeed;
    if (source && !source->IsPlaying())
        source->Play();
    fade->Play();
    if (fadeSpeed >= 0)
        co_return;
    do {
        co_await EndOfFrame();
    } while (fade && fade->IsPlaying());
    if (node)
        node->Destroy();
}

} // namespace game
