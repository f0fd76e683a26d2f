#pragma once

#include <cstdint>
#include <span>

namespace engine {

/// Sound that is handed out piece by piece: a file being decoded, or a synthesiser.
/// Samples lie in [-1, 1] with the channels interleaved; a frame is one sample of each channel.
class SampleStream {
public:
    SampleStream(int channels, int rate) : channels(channels), rate(rate) {}
    virtual ~SampleStream() = default;

    /// Fills `samples` and says how many it filled, which is fewer only at the end.
    virtual size_t Read(std::span<float> samples) = 0;
    virtual void Seek(int64_t /*frame*/) {}

    const int channels; ///< 1 or 2
    const int rate;     ///< frames a second
};

} // namespace engine
