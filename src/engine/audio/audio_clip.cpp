/*
 * Holds a sound either as decoded samples or as its compressed file. Decode chooses by length, and
 * Open gives each caller a reader with its own position over the shared data.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/sound_file.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int longestDecodedSeconds = 10;

class MemoryStream : public SampleStream {
public:
    MemoryStream(std::shared_ptr<const std::vector<float>> samples, int channels, int rate)
        : SampleStream(channels, rate), samples(std::move(samples)) {}

    size_t Read(std::span<float> into) override {
        // Counts single samples, not frames. Seek holds the position at the end at most, so this
        // difference cannot wrap below zero.
        const size_t count = std::min(into.size(), samples->size() - position);
        std::copy_n(samples->begin() + position, count, into.begin());
        position += count;
        return count;
    }
    void Seek(int64_t frame) override { position = std::min<size_t>(frame * channels, samples->size()); }

private:
    std::shared_ptr<const std::vector<float>> samples;
    size_t position = 0;
};

} // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(Bytes bytes, const std::string& address) {
    const auto file = std::make_shared<const Bytes>(std::move(bytes));
    const auto [stream, frames] = OpenSoundFile(file);
    // Without a slash, rfind gives npos, which plus one is 0, so the whole address becomes the
    // name.
    const std::string name = address.substr(address.rfind('/') + 1);

    if (frames > int64_t{longestDecodedSeconds} * stream->rate) {
        auto clip = FromSamples(name, {}, stream->channels, stream->rate);
        // FromSamples counted no frames, so the length comes from the file.
        clip->frames = frames;
        clip->file = file;
        return clip;
    }
    std::vector<float> samples(frames * stream->channels);
    // Cut to what was really decoded, because FromSamples derives the length from it: 88200
    // samples in 2 channels are 44100 frames.
    samples.resize(stream->Read(samples));
    return FromSamples(name, std::move(samples), stream->channels, stream->rate);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int channels,
                                                  int rate) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->channels = channels;
    clip->rate = rate;
    clip->frames = std::ssize(samples) / channels;
    clip->samples = std::make_shared<const std::vector<float>>(std::move(samples));
    return clip;
}

std::unique_ptr<SampleStream> AudioClip::Open() const {
    return file ? OpenSoundFile(file).stream : std::make_unique<MemoryStream>(samples, channels, rate);
}

} // namespace engine
