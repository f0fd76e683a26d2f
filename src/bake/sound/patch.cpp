/*
 * Turns patches, descriptions of layered tones, into sampled sound. RenderTone makes one tone from
 * a wave, filters and a level curve; RenderTones mixes all of them at their start times and may
 * saturate the result. Render finishes a whole effect with room, loop or fade, while RenderNote
 * plays a patch at a given pitch and length. Both scale to the peak last, because every earlier
 * step changes the loudness.
 */
#include "bake/sound/patch.h"

#include "engine/audio/filter.h"
#include "engine/base/random.h"

namespace bake {
namespace {

size_t SampleCount(float seconds) {
    // A negative length counts as none, since it would not fit an unsigned count.
    return static_cast<size_t>(RoundToInt(std::max(seconds, 0.0f) * sampleRate));
}

/// Rounds off a wave's jump at phase 0, which would otherwise fold back as false tones.
float JumpCorrection(float phase, float step) {
    // Distance from the jump, in samples and signed. One sample on either side is bent towards the
    // middle: with step 0.1, phase 0.05 gives a correction of -0.25, so the saw starts at -0.65
    // instead of -0.9.
    const float distance = (phase < 0.5f ? phase : phase - 1) / step;
    return std::abs(distance) < 1 ? -Sign(distance) * (1 - std::abs(distance)) * (1 - std::abs(distance)) : 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - JumpCorrection(phase, step);
}

float Sample(Wave wave, float phase, float step, Random& random) {
    switch (wave) {
    case Wave::Sine: return std::sin(2 * pi * phase);
    // The shift makes the triangle start at 0 and rise, as the sine does.
    case Wave::Triangle: return 4 * std::abs(Repeat(phase + 0.75f, 1) - 0.5f) - 1;
    case Wave::Saw: return Saw(phase, step);
    // Two saws half a cycle apart cancel each other's slope and leave -1 in the first half and 1
    // in the second, with both edges already rounded.
    case Wave::Square: return Saw(phase, step) - Saw(Repeat(phase + 0.5f, 1), step);
    case Wave::Noise: return random.Range(-1.0f, 1.0f);
    // `step` is the chance of a click in each sample, so a pitch of 20 hertz gives about 20 clicks
    // a second.
    case Wave::Crackle: return random.Chance(step) ? random.Range(-8.0f, 8.0f) : 0;
    }
    return 0;
}

// A relative change: depth 0.05 moves the pitch or level between 0.95 and 1.05 times its value.
float Swing(const Tone::Wobble& wobble, float time) {
    return wobble.depth == 0 ? 0 : wobble.depth * std::sin(2 * pi * wobble.rate * time);
}

// `band` picks which of the filter's outputs to keep. Without a curve the loop doesn't run and the
// signal stays as it is. The filter is retuned every 16 samples, which spares most of the curve
// evaluations.
void ApplyFilter(Signal& signal, const std::optional<Curve>& hertz, float resonance, float Filter::Bands::* band) {
    constexpr size_t retunePeriod = 16;
    Filter filter;
    for (size_t i = 0; hertz && i < signal.size(); ++i) {
        if (i % retunePeriod == 0)
            filter.Tune(hertz->Evaluate(static_cast<float>(i) / sampleRate), resonance, sampleRate);
        signal[i] = filter.Next(signal[i]).*band;
    }
}

Signal RenderTone(const Tone& tone, float hertz, float seconds, Random& random) {
    Signal signal(SampleCount(seconds));
    // Summed over the whole tone, so changes of pitch bend the wave without a jump. Double
    // precision keeps long tones from drifting.
    double cycles = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        const float time = static_cast<float>(i) / sampleRate;
        const float step = hertz * tone.pitch.Evaluate(time) * (1 + Swing(tone.vibrato, time)) / sampleRate;
        double phase = cycles;
        if (tone.bell)
            phase += tone.bell->Evaluate(time) / (2 * pi) * std::sin(2 * pi * tone.bellRatio * cycles);
        signal[i] = Sample(tone.wave, static_cast<float>(phase - std::floor(phase)), step, random);
        cycles += step;
    }

    ApplyFilter(signal, tone.lowPass, tone.resonance, &Filter::Bands::low);
    ApplyFilter(signal, tone.bandPass, tone.resonance, &Filter::Bands::band);
    ApplyFilter(signal, tone.highPass, tone.resonance, &Filter::Bands::high);
    // The level comes after the filters, so it also shapes their ringing.
    for (size_t i = 0; i < signal.size(); ++i) {
        const float time = static_cast<float>(i) / sampleRate;
        signal[i] *= tone.level.Evaluate(time) * (1 + Swing(tone.tremolo, time));
    }
    return signal;
}

Signal RenderTones(const Patch& patch, float hertz, float seconds) {
    // The fixed seed makes each rendering repeatable, while the noise still differs between tones
    // and between repeats of one tone.
    Random random(1);
    Signal mix(SampleCount(seconds));
    for (const Tone& tone : patch.tones)
        for (const float start : tone.at)
            MixInto(mix, RenderTone(tone, hertz, seconds - start, random), start);
    if (patch.drive > 0) {
        // Sets how far the mix reaches into the curve of tanh: at drive 1 the loudest sample
        // becomes 0.76, at 3 it is nearly 1 and the peaks are flattened.
        ScaleToPeak(mix, patch.drive);
        std::ranges::transform(mix, mix.begin(), [](float sample) { return std::tanh(sample); });
    }
    return mix;
}

void FadeOut(Signal& signal, float seconds) {
    // Counts back from the end, so the last sample becomes zero. A signal shorter than the fade is
    // faded over its whole length.
    const size_t count = std::min(SampleCount(seconds), signal.size());
    for (size_t i = 0; i < count; ++i)
        signal[signal.size() - 1 - i] *= SmoothStep(0, 1, static_cast<float>(i) / count);
}

/// Blends what lies beyond `length` over the start.
void CloseLoop(Signal& signal, size_t length) {
    // Needs a signal at least `length` long, or the subtraction wraps around. The first sample
    // becomes the one that followed the loop's end, so going round makes no jump, and the blend
    // then returns to the original start.
    const size_t overlap = std::min(signal.size() - length, length);
    for (size_t i = 0; i < overlap; ++i)
        signal[i] = Lerp(signal[length + i], signal[i], static_cast<float>(i) / overlap);
    signal.resize(length);
}

} // namespace

void Tone::Wobble::Describe(Fields& fields) {
    fields.Required("rate", rate);
    fields.Required("depth", depth);
}

void Tone::Describe(Fields& fields) {
    fields("wave", wave);
    fields("pitch", pitch);
    fields("level", level);
    fields("at", at);
    fields("lowPass", lowPass);
    fields("bandPass", bandPass);
    fields("highPass", highPass);
    fields("resonance", resonance);
    fields("bellRatio", bellRatio);
    fields("bell", bell);
    fields("vibrato", vibrato);
    fields("tremolo", tremolo);
}

void Patch::Describe(Fields& fields) {
    fields("seconds", seconds);
    fields("release", release);
    fields("peak", peak);
    fields("drive", drive);
    fields("room", room);
    fields("loop", loop);
    fields.Required("tones", tones);
}

Signal Render(const Patch& patch) {
    constexpr float loopOverlap = 0.08f;
    // At 1 hertz the pitch curves are themselves in hertz. A loop is rendered slightly longer to
    // give CloseLoop something to blend.
    Signal signal = RenderTones(patch, 1, patch.seconds + (patch.loop ? loopOverlap : 0));
    if (patch.room > 0) {
        const size_t length = signal.size();
        MixInto(signal, Reverberation(signal), 0, patch.room);
        // Cuts off the tail that the reverberation adds, so the length stays what the patch and
        // its loop expect.
        signal.resize(length);
    }
    if (patch.loop)
        CloseLoop(signal, SampleCount(patch.seconds));
    else
        FadeOut(signal, patch.release);
    ScaleToPeak(signal, patch.peak);
    return signal;
}

// Here the pitch curve multiplies `hertz`. The release follows the held time, but the patch's own
// length is the limit: 0.5 seconds with a release of 0.2 gives 0.7 if the patch is that long. Room
// and loop play no part.
Signal RenderNote(const Patch& patch, float hertz, float seconds) {
    Signal signal = RenderTones(patch, hertz, std::min(seconds + patch.release, patch.seconds));
    FadeOut(signal, patch.release);
    ScaleToPeak(signal, patch.peak);
    return signal;
}

void MixInto(Signal& mix, const Signal& part, float atSeconds, float gain) {
    const size_t start = SampleCount(atSeconds);
    mix.resize(std::max(mix.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i)
        mix[start + i] += part[i] * gain;
}

void ScaleToPeak(Signal& signal, float peak) {
    // Starts above zero so that silence stays silent instead of dividing by zero.
    float loudest = 1e-6f;
    for (const float sample : signal)
        loudest = std::max(loudest, std::abs(sample));
    for (float& sample : signal)
        sample *= peak / loudest;
}

// Parallel echoes whose lengths share no factor, each duller with every pass, then smeared by all-pass stages.
Signal Reverberation(const Signal& dry, int variant) {
    constexpr float tailSeconds = 1.5f;
    constexpr float feedback = 0.8f;
    constexpr float inaudible = 1e-12f; // keeps the tail out of the slow range of tiny floats
    Signal wet(dry.size() + SampleCount(tailSeconds));
    for (const int length : {1123, 1289, 1433, 1571, 1693}) {
        // A ring buffer: each slot is read before it is overwritten, so a sample returns after one
        // full round. `variant` changes the lengths and with them the pattern of echoes.
        Signal line(length + 31 * variant);
        float dulled = 0;
        for (size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 < line.size() ? at + 1 : 0) {
            wet[i] += line[at] * 0.2f;
            // Moves part of the way towards each new sample, which wears down high tones with
            // every round.
            dulled += (line[at] - dulled) * 0.6f;
            line[at] = (i < dry.size() ? dry[i] : 0) + dulled * feedback + inaudible;
        }
    }
    for (const int length : {557, 337, 223}) {
        Signal line(length + 13 * variant);
        for (size_t at = 0; float& sample : wet) {
            const float delayed = line[at];
            line[at] = sample + 0.5f * delayed;
            // Uses the value just stored, so the two lines can't be swapped. A single 1 leaves as
            // -0.5 at once, then as 0.75 one round later, followed by ever smaller echoes.
            sample = delayed - 0.5f * line[at];
            at = at + 1 < line.size() ? at + 1 : 0;
        }
    }
    return wet;
}

} // namespace bake
