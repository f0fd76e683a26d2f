#pragma once

#include "engine/math/math.h"

namespace engine {

/// A two-pole filter that stays well-behaved while its frequency moves.
class Filter {
public:
    struct Bands {
        float low;
        float band; ///< peaks at 1 whatever the resonance
        float high;
    };

    /// A `resonance` of 0.7 is flat; more rings at the frequency.
    void Tune(float hertz, float resonance, int sampleRate) {
        slope = std::tan(pi * Clamp(hertz / static_cast<float>(sampleRate), 1e-4f, 0.49f));
        damping = 1 / resonance;
        scale = 1 / (1 + slope * (slope + damping));
    }

    Bands Next(float sample) {
        const float high = (sample - (damping + slope) * bandState - lowState) * scale;
        const float band = slope * high + bandState;
        const float low = slope * band + lowState;
        bandState = slope * high + band;
        lowState = slope * band + low;
        return {low, band * damping, high};
    }

private:
    float slope = 0;
    float damping = 1;
    float scale = 1;
    float bandState = 0;
    float lowState = 0;
};

} // namespace engine
