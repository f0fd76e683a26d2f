#pragma once

#include "engine/audio/sample_stream.h"
#include "engine/base/bytes.h"

#include <memory>

/// Ogg Vorbis and MP3 files in memory. Any thread may use these.
namespace engine {

struct OpenedSound {
    std::unique_ptr<SampleStream> stream;
    int64_t frames = 0;
};

/// Throws when the bytes are not a mono or stereo sound.
OpenedSound OpenSoundFile(std::shared_ptr<const Bytes> file);

enum class SoundFormat { Ogg, Mp3 };

/// The same samples always give the same bytes.
Bytes EncodeSoundFile(std::span<const float> samples, int channels, int rate, SoundFormat format);

} // namespace engine
