/*
 * Plays one main sound and a number of one-shots per source, each as a Playback. Play and
 * PlayOneShot add one through Begin, which also enters the source in the list of the sound system.
 * From then on the source's Advance works out gain, pitch and direction once a frame and hands
 * them to each playback, until none is left. Positions follow the clock and not the device, so
 * sounds also end on time when nothing can be heard.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/analysis.h"
#include "engine/audio/audio.h"
#include "engine/audio/output/voice.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Seconds of sound handed to the device in advance.
constexpr float clipLead = 0.6f;
constexpr float synthesiserLead = 0.1f;

constexpr float highestPitch = 8;
constexpr size_t mostPlaybacks = 16;

} // namespace

/// The clock says how far a sound has come and when it ends; the voice, where there is one, only makes it heard.
struct AudioSource::Playback {
    bool isMain = false;
    std::shared_ptr<const AudioClip> clip;
    std::unique_ptr<SampleStream> endless; ///< until the voice takes it
    float volume = 1;
    double position = 0;
    bool hasBegun = false;
    std::optional<Voice> voice;
    std::optional<SampleWindow> window;

    // A clip is opened at the clock's position, as the voice may start late, when the device
    // opens, or anew after a Seek. At 1.5 seconds and 44100 frames per second that is frame 66150.
    // An endless stream is handed over for good.
    void StartVoice() {
        if (!clip) {
            voice.emplace(std::move(endless), synthesiserLead);
            return;
        }
        std::unique_ptr<SampleStream> stream = clip->Open();
        stream->Seek(static_cast<int64_t>(position * stream->rate));
        voice.emplace(std::move(stream), clipLead);
    }

    /// Says whether it goes on.
    bool Advance(Voice::Mix mix) {
        mix.gain *= volume;
        // One-shots never loop, even when the source does.
        mix.loop &= isMain;
        // The time that led up to its first frame is not part of it.
        if (std::exchange(hasBegun, true) && !mix.paused)
            position += double{Time::UnscaledDelta()} * mix.pitch;
        // A playback without a clip has no end on the clock and goes on until it is removed.
        if (clip && position >= clip->Length()) {
            // An empty clip ends even when looped, since the remainder below would divide by zero.
            if (!mix.loop || clip->Length() == 0)
                return false;
            position = std::fmod(position, clip->Length());
        }

        if (!voice && Audio::Get().device.IsOpen())
            StartVoice();
        if (voice)
            voice->Update(mix);
        return true;
    }
};

AudioSource::AudioSource(AudioSettings settings) : AudioSettings(std::move(settings)) {}

// Defined here because destroying the playbacks needs the complete Playback type.
AudioSource::~AudioSource() = default;

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

// Takes over the settings and the enabled state; the sounds being played stay with the original.
std::shared_ptr<Component> AudioSource::Clone() const {
    const auto copy = std::make_shared<AudioSource>(static_cast<const AudioSettings&>(*this));
    copy->SetEnabled(IsEnabled());
    return copy;
}

// The old main sound goes even if the source is inactive and no new one can begin. The limit on
// playbacks turns away one-shots only. The caller fills in the playback it gets, and must expect
// null.
AudioSource::Playback* AudioSource::Begin(bool isMain) {
    if (isMain)
        std::erase_if(playbacks, [](const auto& playback) { return playback->isMain; });
    if (!IsActiveAndEnabled() || (!isMain && playbacks.size() >= mostPlaybacks))
        return nullptr;
    if (!std::exchange(listed, true))
        Audio::Get().sounding.emplace_back(this);
    // A new main sound lifts the pause, a one-shot leaves it as it is.
    paused &= !isMain;
    return playbacks.emplace_back(std::make_unique<Playback>(isMain)).get();
}

AudioSource::Playback* AudioSource::Main() const {
    const auto found = std::ranges::find_if(playbacks, [](const auto& playback) { return playback->isMain; });
    return found == playbacks.end() ? nullptr : found->get();
}

void AudioSource::Play() {
    if (!clip)
        return Stop();
    if (Playback* playback = Begin(true)) {
        playback->clip = clip;
        // The stored start position serves for one Play; the next begins at 0.
        playback->position = std::exchange(startAt, 0);
    }
}

void AudioSource::Play(std::unique_ptr<SampleStream> endless) {
    if (Playback* playback = Begin(true))
        playback->endless = std::move(endless);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale) {
    if (Playback* playback = shot ? Begin(false) : nullptr) {
        playback->clip = std::move(shot);
        playback->volume = volumeScale;
    }
}

bool AudioSource::IsPlaying(const AudioClip& clip) const {
    return !paused &&
           std::ranges::any_of(playbacks, [&](const auto& playback) { return playback->clip.get() == &clip; });
}

void AudioSource::Stop() {
    playbacks.clear();
    startAt = 0;
    paused = false;
}

float AudioSource::Position() const {
    return Main() ? static_cast<float>(Main()->position) : startAt;
}

// With no clip under way, the position is kept for the next Play. Negative values and NaN count as
// 0.
void AudioSource::Seek(float seconds) {
    seconds = seconds > 0 ? seconds : 0;
    Playback* playback = Main();
    if (!playback || !playback->clip) {
        startAt = seconds;
        return;
    }
    playback->position = seconds;
    // The next Advance then adds no frame time, so the sound goes on from exactly this position.
    playback->hasBegun = false;
    // The voice reads ahead from a stream of its own, so a new one is started at the new position.
    playback->voice.reset();
}

void AudioSource::ReadSamples(std::span<float> samples) {
    Playback* playback = Main();
    if (!playback || !playback->clip || paused) {
        std::ranges::fill(samples, 0);
        return;
    }
    // A second reader on the clip, so that looking at the samples does not move the one that the
    // voice plays from.
    if (!playback->window)
        playback->window.emplace(playback->clip->Open());
    playback->window->Read(playback->position, samples);
}

// The count of amplitudes must be a power of two, or Spectrum throws: 512 of them take 1024
// samples.
void AudioSource::ReadSpectrum(std::span<float> amplitudes) {
    std::vector<float> samples(amplitudes.size() * 2);
    ReadSamples(samples);
    std::ranges::copy(Spectrum(samples), amplitudes.begin());
}

float AudioSource::GainAt(float distance) const {
    if (rolloff == Rolloff::Linear)
        return 1 - InverseLerp(minDistance, maxDistance, distance);
    // With distances of 1 and 5, the gain is 0.5 at 2 and stays at 0.2 from 5 onwards.
    return distance <= minDistance ? 1 : minDistance / std::min(distance, maxDistance);
}

bool AudioSource::Advance(const Node* ears) {
    Voice::Mix mix{
        .gain = mute || !(volume > 0) ? 0 : std::min(volume, 1.0f) * (group ? group->Gain() : 1),
        .pitch = pitch > 0 ? std::min(pitch, highestPitch) : 0,
        .loop = loop,
        .paused = paused || (Audio::Get().paused && !ignoresGlobalPause),
    };
    // A pitch of zero or less stands still, so it is treated as a pause.
    mix.paused |= mix.pitch == 0;

    if (spatialBlend > 0) {
        const Vec3 place = GetNode().Position();
        const Vec3 offset = ears ? ears->InverseTransformDirection(place - ears->Position()) : place;
        // Halfway between flat and spatial, a distance gain of 0.2 becomes 0.6.
        mix.gain *= Lerp(1, GainAt(glm::length(offset)), spatialBlend);
        mix.direction = Lerp(axis::forward, Normalized(offset), spatialBlend);
    }

    std::erase_if(playbacks, [&](const auto& playback) { return !playback->Advance(mix); });
    // Once this is false the sound system drops the source, and the next Begin enters it again.
    return listed = !playbacks.empty();
}

} // namespace engine
