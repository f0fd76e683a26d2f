#pragma once

#include "engine/audio/sample_stream.h"

#include <deque>
#include <memory>
#include <vector>

namespace engine {

/// The amplitudes of half as many frequencies as there are samples, from 0 to half their rate. A full-scale sine
/// gives about 1. The count of samples must be a power of two.
std::vector<float> Spectrum(std::span<const float> samples);

/// Follows a playing sound with a reader of its own, to show its latest samples. Moving forward is cheap.
class SampleWindow {
public:
    explicit SampleWindow(std::unique_ptr<SampleStream> stream) : stream(std::move(stream)) {}

    /// The mono samples that lead up to that moment; silence before the start and after the end.
    void Read(double seconds, std::span<float> samples);

private:
    std::unique_ptr<SampleStream> stream;
    std::deque<float> kept;
    int64_t keptFrom = 0; ///< in frames
};

} // namespace engine
