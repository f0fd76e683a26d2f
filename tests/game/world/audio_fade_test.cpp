/*
 * Checks how a sounding object is faded in or out, with the sign of the speed choosing the
 * direction and its size the pace. Each test builds a speaker, starts the fade and samples the
 * volume as time runs.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "game/world/audio/audio_fade.h"
#include "support/scene_test.h"

namespace game {
namespace {

class AudioFade : public testing_support::SceneTest {
protected:
    /// A looping hum at `fullVolume`, with a fade of one second unless `withFade` is false.
    Node& Speaker(bool withFade = true) {
        Node& node = Node::Create("AudioPlayObject");
        // The clip lasts 4800 / 48000 = 0.1 s, so it must loop to be heard through a whole fade.
        node.AddComponent<AudioSource>(AudioSettings{
            .clip = AudioClip::FromSamples("hum", std::vector<float>(4800, 0.1f), 1, 48000), .loop = true});
        if (withFade)
            node.AddComponent<VolumeFade>(1.0f, fullVolume);
        return node;
    }

    static constexpr float fullVolume = 0.8f;
    Audio audio{SoundOutput::Loopback};
};

TEST_F(AudioFade, AFadeOutRunsDownFromFullAndThenRemovesTheObject) {
    Node& node = Speaker();
    // The node is destroyed by the fade, after which the plain reference must not be used; this
    // Ref turns empty instead.
    const Ref<Node> speaker = node;
    const Ref<AudioSource> source = node.GetComponent<AudioSource>();
    const Task<> fading = FadeAudioObject(node, -2);
    EXPECT_TRUE(source->IsPlaying());
    // Speed -2 runs the one-second fade in half a second, so 0.25 s is half way.
    RunSeconds(0.25);
    EXPECT_NEAR(source->volume, fullVolume / 2, 0.05f);
    EXPECT_FALSE(fading.IsDone());
    RunSeconds(0.35);
    EXPECT_TRUE(fading.IsDone());
    EXPECT_FALSE(speaker);
}

TEST_F(AudioFade, AFadeInRisesFromSilenceAndKeepsTheObject) {
    Node& node = Speaker();
    const Ref<AudioSource> source = node.GetComponent<AudioSource>();
    // Starts at full volume to show that the fade itself sets it to silence.
    source->volume = fullVolume;
    const Task<> fading = FadeAudioObject(node, 2);
    // Nothing has to be waited for when fading in; the volume goes on rising after the task is
    // done.
    EXPECT_TRUE(fading.IsDone());
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->volume, 0);
    RunSeconds(0.25);
    EXPECT_NEAR(source->volume, fullVolume / 2, 0.05f);
    RunSeconds(1);
    EXPECT_EQ(source->volume, fullVolume);
    EXPECT_FALSE(node.GetComponent<VolumeFade>()->IsPlaying());
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioFade, WithoutAFadeItOnlyPlaysOrRemoves) {
    for (const float speed : {-1.0f, 0.0f, 1.0f}) {
        SCOPED_TRACE(speed);
        Node& node = Speaker(false);
        const Ref<Node> speaker = node;
        const Ref<AudioSource> source = node.GetComponent<AudioSource>();
        EXPECT_TRUE(FadeAudioObject(node, speed).IsDone());
        RunFrames();
        // Speed 0 counts as a fade out, so the object is removed.
        EXPECT_EQ(bool(speaker), speed > 0);
        if (speed > 0) {
            EXPECT_TRUE(source->IsPlaying());
            EXPECT_EQ(source->volume, 1);
        }
    }
}

} // namespace
} // namespace game
