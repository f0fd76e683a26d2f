#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/motor/motor_synthesiser.h"

namespace engine {

/// A source that plays a motor for as long as it is enabled. Keep its `State()` up to date.
class MotorSound : public AudioSource {
public:
    explicit MotorSound(const MotorTone& tone = {});

    MotorState& State() { return *state; }
    void SetTone(const MotorTone& tone);

private:
    void OnEnable() override { SetTone(tone); }

    MotorTone tone;
    std::shared_ptr<MotorState> state = std::make_shared<MotorState>();
};

} // namespace engine
