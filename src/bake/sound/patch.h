#pragma once

#include "bake/prelude.h"
#include "engine/math/math_json.h"

#include <optional>
#include <vector>

namespace bake {

inline constexpr int sampleRate = 44'100;

/// Mono sound at `sampleRate`.
using Signal = std::vector<float>;

enum class Wave { Sine, Triangle, Saw, Square, Noise, Crackle };

/// One oscillator with its filters and envelope. Every curve runs over the seconds since the tone began.
struct Tone {
    struct Wobble {
        float rate = 0;  ///< hertz
        float depth = 0; ///< as a fraction

        void Describe(Fields& fields);
    };

    Wave wave = Wave::Sine;
    /// Hertz, or in an instrument a multiple of the note's. For `Crackle` it is clicks a second.
    Curve pitch = Curve::Constant(1);
    Curve level = Curve::Constant(1);
    std::vector<float> at{0}; ///< the moments at which it begins; several make it repeat
    std::optional<Curve> lowPass;
    std::optional<Curve> bandPass;
    std::optional<Curve> highPass;
    float resonance = 0.7f;
    float bellRatio = 1;       ///< of a second oscillator that bends this one's phase
    std::optional<Curve> bell; ///< how far it does so, in radians
    Wobble vibrato;
    Wobble tremolo;

    void Describe(Fields& fields);
};

/// A sound effect, or an instrument, as content describes it.
struct Patch {
    float seconds = 1;     ///< an instrument's notes last as long as the tune says, but at most this
    float release = 0.01f; ///< seconds over which it fades at its end
    float peak = 0.8f;     ///< the result is scaled to this amplitude
    float drive = 0;       ///< distortion; 1 is warm and 5 is harsh
    float room = 0;        ///< how much reverberation is added
    bool loop = false;     ///< makes the end run seamlessly into the start
    std::vector<Tone> tones;

    void Describe(Fields& fields);
};

/// As a sound effect.
Signal Render(const Patch& patch);
/// As one note of an instrument, without its reverberation.
Signal RenderNote(const Patch& patch, float hertz, float seconds);

/// Adds `part` to `mix`, which grows to hold it.
void MixInto(Signal& mix, const Signal& part, float atSeconds, float gain = 1);
void ScaleToPeak(Signal& signal, float peak);
/// Only the reflections, longer than `dry` by their tail. Another `variant` suits the other ear.
Signal Reverberation(const Signal& dry, int variant = 0);

} // namespace bake
