#include "engine/audio/motor/motor_synthesiser.h"

#include "engine/base/json/record.h"

namespace engine {
namespace {

constexpr size_t controlPeriod = 48; ///< samples between two looks at the state
constexpr float speedOfSound = 450;  ///< m/s, in hot gas
constexpr float highestRpm = 20'000;

// A cross-plane crank fires one bank twice running in each turn, and no two cylinders breathe quite alike.
constexpr int bankOfCylinder[] = {0, 1, 1, 0, 1, 0, 0, 1};
constexpr float biasOfCylinder[] = {0.5f, -0.3f, -0.9f, 0.2f, 0.7f, -0.6f, 0.9f, -0.5f};

float Oscillate(float& phase, float hertz) {
    phase += hertz / MotorSynthesiser::sampleRate;
    phase -= std::floor(phase);
    return std::sin(2 * pi * phase);
}

} // namespace

void MotorTone::Describe(Fields& fields) {
    fields("cylinders", cylinders);
    fields("pipeLength", pipeLength);
    fields("boom", boom);
    fields("brightness", brightness);
    fields("lope", lope);
    fields("rasp", rasp);
    fields("whine", whine);
}

float MotorSynthesiser::Pipe::Next(float pulse) {
    constexpr float reflection = -0.45f;
    reflected += (air[at] - reflected) * 0.3f;
    const float pressure = air[at] = pulse + reflection * reflected;
    at = (at + 1) % air.size();
    return pressure;
}

MotorSynthesiser::MotorSynthesiser(const MotorTone& tone, std::shared_ptr<const MotorState> state)
    : SampleStream(1, sampleRate), tone(tone), state(std::move(state)) {
    constexpr float crossOver = 1.19f; // one bank's pipe has to cross under the car
    const float roundTrip = 2 * Clamp(tone.pipeLength, 0.1f, 10) / speedOfSound * sampleRate;
    pipes[0].air.resize(static_cast<size_t>(roundTrip));
    pipes[1].air.resize(static_cast<size_t>(roundTrip * crossOver));
    drum.Tune(tone.boom, 2, sampleRate);
    rumbleCut.Tune(28, 0.7f, sampleRate);
}

size_t MotorSynthesiser::Read(std::span<float> samples) {
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % controlPeriod == 0)
            FollowState();
        const float driven = (Exhaust() + Whine()) * level;
        samples[i] = driven / (1 + std::abs(driven)); // saturates gently
    }
    return samples.size();
}

void MotorSynthesiser::FollowState() {
    const auto follow = [](float& value, float target, float seconds) {
        value += (target - value) * controlPeriod / (seconds * sampleRate);
    };
    follow(rpm, state->rpm > 0 ? std::min(state->rpm, highestRpm) : 0, 0.04f);
    follow(load, state->throttle && !state->shifting ? 1 : 0, 0.07f);
    const float revs = InverseLerp(0, state->maxRpm, rpm);
    follow(level, state->running ? 0.75f + 0.9f * load + 0.5f * revs : 0, 0.08f);
    silencer.Tune(tone.brightness * (0.35f + 0.4f * load + 0.7f * revs), 0.8f, sampleRate);
}

float MotorSynthesiser::Exhaust() {
    stroke += rpm / 120 * static_cast<float>(tone.cylinders) / sampleRate; // each cylinder fires every other turn
    if (stroke >= 1) {
        stroke -= std::floor(stroke);
        cylinder = (cylinder + 1) % static_cast<int>(std::size(bankOfCylinder));
        const float unevenness = tone.lope * (1 - 0.45f * load);
        strength = 1 + unevenness * (biasOfCylinder[cylinder] + random.Range(-0.6f, 0.6f));
    }

    // The valve opens sharply and the pressure dies away before the next one.
    const float rest = 1 - stroke;
    const float pressure = std::min(stroke * 12, 1.0f) * rest * rest * rest * strength;
    const float pulse = pressure * (1 + tone.rasp * random.Range(-2.0f, 2.0f));
    const bool isNearBank = bankOfCylinder[cylinder] == 0;
    const float both = pipes[0].Next(isNearBank ? pulse : 0) + 0.8f * pipes[1].Next(isNearBank ? 0 : pulse);

    const float sound = rumbleCut.Next(both).high;
    return silencer.Next(sound).low + 0.7f * drum.Next(sound).band;
}

float MotorSynthesiser::Whine() {
    float sound = 0;
    if (tone.whine > 0)
        sound += 0.03f * tone.whine * load * Oscillate(turbinePhase, 600 + rpm * 0.6f);
    if (state->reversing) { // the reverse gear is straight-cut, and sings
        const float pace = InverseLerp(0, state->maxSpeed / 6, std::abs(state->speed));
        sound += 0.04f * pace * Oscillate(gearPhase, 200 + 1100 * pace);
    }
    return sound;
}

} // namespace engine
