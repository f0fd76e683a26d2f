#pragma once

#include "engine/audio/sample_stream.h"
#include "engine/base/bytes.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A recorded sound, shared by the sources that play it. A short one is decoded once; a long one stays compressed
/// and is decoded while it plays.
class AudioClip {
public:
    static constexpr std::string_view extensions[] = {".ogg", ".mp3"};
    /// Also for files that are no assets, such as the player's own music. Throws when it is not a sound.
    static std::shared_ptr<AudioClip> Decode(Bytes file, const std::string& address);
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int channels, int rate);

    /// In seconds.
    float Length() const { return static_cast<float>(frames) / static_cast<float>(rate); }
    /// A new reader, at the start.
    std::unique_ptr<SampleStream> Open() const;

    std::string name; ///< the last part of its address

private:
    int channels = 1;
    int rate = 1;
    int64_t frames = 0;
    std::shared_ptr<const std::vector<float>> samples;
    std::shared_ptr<const Bytes> file; ///< instead of the samples
};

} // namespace engine
