/*
 * Turns samples into frequency amplitudes with a radix-2 Fourier transform, and gathers the
 * samples that lead up to a moment of a sound. SampleWindow keeps a run of mono frames from its
 * stream, so that successive reads decode only what is new.
 */
#include "engine/audio/analysis.h"

#include "engine/base/errors.h"
#include "engine/math/math.h"

#include <bit>
#include <complex>

namespace engine {

std::vector<float> Spectrum(std::span<const float> samples) {
    const size_t count = samples.size();
    if (!std::has_single_bit(count))
        throw Error("A spectrum needs a power of two of samples, not {}", count);

    // A Hann window, stored in bit-reversed order for the butterflies below.
    std::vector<std::complex<float>> values(count);
    for (size_t i = 0, reversed = 0; i < count; ++i) {
        // The weights average 1, twice those of the usual Hann window, so the window needs no
        // later correction of the amplitude.
        values[reversed] = samples[i] * (1 - std::cos(2 * pi * i / count));
        // Adds one to a number whose bits run backwards, carrying downwards from the top bit. For
        // 8 samples the places are 0, 4, 2, 6, 1, 5, 3, 7.
        for (size_t bit = count / 2; bit > 0 && !((reversed ^= bit) & bit);)
            bit /= 2;
    }

    for (size_t half = 1; half < count; half *= 2) {
        for (size_t i = 0; i < half; ++i) {
            const std::complex<float> turn = std::polar(1.0f, -pi * i / half);
            for (size_t even = i; even < count; even += 2 * half) {
                const std::complex<float> odd = values[even + half] * turn;
                values[even + half] = values[even] - odd;
                values[even] += odd;
            }
        }
    }

    std::vector<float> amplitudes(count / 2);
    // The upper half of the values mirrors the lower for real input, so it is left out and the
    // rest doubled.
    for (size_t i = 0; i < amplitudes.size(); ++i)
        amplitudes[i] = 2 * std::sqrt(std::norm(values[i])) / count;
    return amplitudes;
}

void SampleWindow::Read(double seconds, std::span<float> samples) {
    const auto end = static_cast<int64_t>(seconds * stream->rate);
    const int64_t start = end - std::ssize(samples);
    const int64_t first = std::max<int64_t>(start, 0);
    const auto keptTo = [&] { return keptFrom + std::ssize(kept); };

    // Going back before the kept frames, or more than a second past them, costs a seek; a smaller
    // gap is read through.
    if (first < keptFrom || first > keptTo() + stream->rate) {
        stream->Seek(keptFrom = first);
        kept.clear();
    }
    // Starts as zeros, so what the stream does not fill at its end stays silent.
    std::vector<float> fresh(std::max<int64_t>(end - keptTo(), 0) * stream->channels);
    stream->Read(fresh);
    for (size_t i = 0; i < fresh.size(); i += stream->channels)
        kept.push_back((fresh[i] + fresh[i + stream->channels - 1]) / 2);

    // A second is kept, so that callers who ask for different lengths do not force each other to seek.
    for (; keptFrom < std::min(first, end - stream->rate); ++keptFrom)
        kept.pop_front();
    for (int64_t frame = start; float& sample : samples) {
        sample = frame < 0 ? 0 : kept[frame - keptFrom];
        ++frame;
    }
}

} // namespace engine
