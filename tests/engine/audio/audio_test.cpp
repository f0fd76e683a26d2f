/*
 * Plays generated tones through the audio engine and measures what comes out. In the loopback
 * tests Listen advances the scene frame by frame, mixes the matching stretch of sound and returns
 * a Recording, whose level and strongest frequency are compared with the expected ones. One Listen
 * takes 50 frames, about 0.83 seconds, and several tests rely on that to let sounds run out. The
 * last test works without a device and reads the position, samples and spectrum from the source
 * itself.
 */
#include "engine/audio/analysis.h"
#include "engine/audio/audio.h"
#include "engine/audio/motor/motor_sound.h"
#include "engine/audio/sound_file.h"
#include "support/matchers.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using namespace testing_support;

constexpr int rate = SoundDevice::loopbackRate;

// The peak is 0.25, which leaves room for several tones to overlap without exceeding 1.
std::vector<float> Sine(float hertz, float seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.25f * static_cast<float>(std::sin(2.0 * pi * hertz * i / rate));
    return samples;
}

std::shared_ptr<AudioClip> Tone(float hertz, float seconds) {
    return AudioClip::FromSamples("tone", Sine(hertz, seconds), 1, rate);
}

// The bins divide the range from 0 to half the sample rate evenly. The result is a multiple of the
// bin width, so measured pitches are only as exact as that.
float StrongestHertz(std::span<const float> amplitudes) {
    return (std::ranges::max_element(amplitudes) - amplitudes.begin()) * (rate / 2.0f) / amplitudes.size();
}

struct Recording {
    std::vector<float> left;
    std::vector<float> right;

    // Root mean square, so the level is proportional to the amplitude and ratios of levels can be
    // compared with ratios of gain.
    static float Level(const std::vector<float>& ear) {
        return std::sqrt(std::inner_product(ear.begin(), ear.end(), ear.begin(), 0.0f) / ear.size());
    }
    float Level() const { return Level(left) + Level(right); }
    // Takes the end of the recording and needs at least 16384 samples in the left ear.
    float Hertz() const { return StrongestHertz(Spectrum(std::span(left).last(16384))); }
};

class Sounds : public SceneTest {
protected:
    /// Half a second, after a moment to settle.
    Recording Listen() {
        Recording recording;
        // The first 20 frames are mixed but not kept, so changes of volume or pitch have settled
        // before the 30 recorded frames begin. The sound moves on during them all the same.
        for (int frame = -20; frame < 30; ++frame) {
            RunFrames();
            // One frame's worth at 60 frames a second, with two values for each moment: even
            // indices are left, odd ones right.
            std::array<float, 2 * rate / 60> stereo{};
            audio.device.Mix(stereo);
            for (size_t i = 0; frame >= 0 && i < stereo.size(); ++i)
                (i % 2 ? recording.right : recording.left).push_back(stereo[i]);
        }
        return recording;
    }

    Audio audio{SoundOutput::Loopback};
    AudioSource& source = Node::Create("source").AddComponent<AudioSource>();
};

TEST_F(Sounds, PitchVolumeMixerAndPauseAreHeard) {
    source.clip = Tone(440, 0.25f);
    source.loop = true;
    source.group = audio.Group("Master/Music");
    source.Play();
    const Recording plain = Listen();
    EXPECT_NEAR(plain.Hertz(), 440, 3);

    source.pitch = 1.5f;
    source.volume = 0.5f;
    audio.Group("Master")->decibels = -20;
    const Recording changed = Listen();
    EXPECT_NEAR(changed.Hertz(), 660, 3);
    // Half the volume times a tenth for -20 decibels gives 0.05. The source plays in Master/Music,
    // so the parent's setting has to reach it.
    EXPECT_NEAR(changed.Level() / plain.Level(), 0.05f, 0.003f);

    source.Pause();
    const float pausedAt = source.Position();
    EXPECT_LT(Listen().Level(), 1e-4f);
    source.Resume();
    // The source is resumed while everything is paused, so it must stay silent and keep its
    // position until the general pause is lifted.
    audio.paused = true;
    EXPECT_LT(Listen().Level(), 1e-4f);
    EXPECT_EQ(source.Position(), pausedAt);
    audio.paused = false;
    EXPECT_NEAR(Listen().Level(), changed.Level(), 1e-3f);
}

TEST_F(Sounds, ComeFromTheirSideAndFadeWithDistance) {
    Node& ears = Node::Create("ears");
    ears.AddComponent<AudioListener>();
    // Turned a quarter about the vertical axis, the listener has the point at z = -2 on its right.
    ears.SetEulerAngles({0, 90, 0});
    source.clip = Tone(440, 5);
    source.spatialBlend = 1;
    source.Play();

    source.GetNode().SetPosition({0, 0, -2});
    const Recording near = Listen();
    EXPECT_GT(Recording::Level(near.right), 3 * Recording::Level(near.left));
    source.GetNode().SetPosition({0, 0, -8});
    // From 2 to 8 the distance grows fourfold and the level falls to a quarter, in inverse
    // proportion.
    EXPECT_NEAR(Listen().Level() / near.Level(), 0.25f, 0.01f);
}

TEST_F(Sounds, OneShotsOverlapAndEnd) {
    source.PlayOneShot(Tone(500, 1));
    const float one = Listen().Level();
    // The first tone has about 0.17 seconds left, which end during the unrecorded frames. Only the
    // two new tones are measured, and being in phase they double the level.
    source.PlayOneShot(Tone(500, 1));
    source.PlayOneShot(Tone(500, 1));
    EXPECT_NEAR(Listen().Level() / one, 2, 0.05f);
    // The remaining 0.17 seconds of both tones have again run out before recording starts.
    EXPECT_LT(Listen().Level(), 1e-4f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sounds, LongFilesStreamAndSeek) {
    std::vector<float> samples = Sine(300, 6);
    std::ranges::copy(Sine(900, 6), std::back_inserter(samples));
    for (const SoundFormat format : {SoundFormat::Ogg, SoundFormat::Mp3}) {
        const Bytes file = EncodeSoundFile(samples, 1, rate, format);
        // Encoding the same samples twice must give identical bytes.
        EXPECT_TRUE(file == EncodeSoundFile(samples, 1, rate, format));
        source.clip = AudioClip::Decode(file, "Music/Test");
        EXPECT_NEAR(source.clip->Length(), 12, 0.1f);
        source.Play();
        EXPECT_NEAR(Listen().Hertz(), 300, 3);
        // Second 8 lies in the 900 hertz half, which begins at 6.
        source.Seek(8);
        EXPECT_NEAR(Listen().Hertz(), 900, 3);
    }
    EXPECT_THAT([] { AudioClip::Decode(Bytes(500, 7), "Noise"); }, FailsWith("not a sound file"));
}

TEST_F(Sounds, AMotorFiresFourTimesATurnAndIsLouderUnderLoad) {
    MotorSound& motor = Node::Create("motor").AddComponent<MotorSound>();
    EXPECT_LT(Listen().Level(), 1e-4f);
    for (const float rpm : {900.0f, 2400.0f, 4800.0f}) {
        motor.State() = {.running = true, .rpm = rpm, .throttle = true};
        const Recording pulling = Listen();
        // Four firings a turn make 60 hertz at 900 turns a minute, 160 at 2400 and 320 at 4800.
        EXPECT_NEAR(pulling.Hertz(), rpm / 60 * 4, 4);
        motor.State().shifting = true;
        EXPECT_LT(Listen().Level(), pulling.Level() * 0.8f);
    }
}

using Silence = SceneTest;

TEST_F(Silence, WithoutADeviceAMutedSoundStillRunsByTheClockAndCanBeAnalysed) {
    Audio audio(SoundOutput::None);
    AudioSource& source =
        Node::Create("source").AddComponent<AudioSource>(AudioSettings{.clip = Tone(3000, 2), .mute = true});
    // Game time stands still, so the position below can only advance by real time.
    Time::SetScale(0);
    source.Play();
    RunSeconds(1);
    EXPECT_NEAR(source.Position(), 1, 0.02f);

    std::array<float, 256> values{};
    source.ReadSpectrum(values);
    // The source is muted, yet its spectrum shows the tone. The comparison is exact because the
    // result is the frequency of a bin, not an estimate between bins.
    EXPECT_EQ(StrongestHertz(values), 3000);
    source.ReadSamples(values);
    EXPECT_NEAR(std::ranges::max(values), 0.25f, 0.01f);

    // Together with the second above this makes 2.1 seconds, past the end of the 2 second clip.
    RunSeconds(1.1);
    EXPECT_FALSE(source.IsPlaying());
}

} // namespace
} // namespace engine
