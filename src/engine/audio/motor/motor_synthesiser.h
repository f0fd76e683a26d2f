#pragma once

#include "engine/audio/filter.h"
#include "engine/audio/sample_stream.h"
#include "engine/base/random.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {

class Fields;

/// The character of one kind of motor; content gives one for each engine.
struct MotorTone {
    int cylinders = 8;
    float pipeLength = 2.6f; ///< metres; longer is deeper
    float boom = 85;         ///< hertz at which the silencer rings
    float brightness = 900;  ///< hertz up to which the exhaust is heard at full throttle
    float lope = 0.35f;      ///< 0 to 1: how unevenly it fires
    float rasp = 0.3f;       ///< 0 to 1: gas noise in each pulse
    float whine = 0;         ///< 0 to 1: a turbine or blower

    void Describe(Fields& fields);
};

/// What the motor is doing.
struct MotorState {
    bool running = false;
    float rpm = 0;
    float maxRpm = 6000;
    bool throttle = false;
    bool shifting = false;
    bool reversing = false;
    float speed = 0; ///< km/h
    float maxSpeed = 300;
};

/// Makes a V engine's sound as the real one does: each firing sends a pulse down the pipe of its bank. The banks
/// take uneven turns, and that is the burble.
class MotorSynthesiser : public SampleStream {
public:
    static constexpr int sampleRate = 24'000;

    /// It follows `state` as that changes.
    MotorSynthesiser(const MotorTone& tone, std::shared_ptr<const MotorState> state);

    size_t Read(std::span<float> samples) override;

private:
    /// A pipe whose open end reflects each pulse, inverted and duller.
    struct Pipe {
        std::vector<float> air;
        size_t at = 0;
        float reflected = 0;

        float Next(float pulse);
    };

    void FollowState();
    float Exhaust();
    float Whine();

    MotorTone tone;
    std::shared_ptr<const MotorState> state;
    Random random{8};

    // The state, smoothed.
    float rpm = 0;
    float load = 0;
    float level = 0;

    float stroke = 0; ///< 0 to 1 between two firings
    int cylinder = 0;
    float strength = 0;
    std::array<Pipe, 2> pipes;
    Filter silencer;
    Filter drum;
    Filter rumbleCut;
    float turbinePhase = 0;
    float gearPhase = 0;
};

} // namespace engine
