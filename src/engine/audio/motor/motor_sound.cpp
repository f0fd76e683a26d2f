#include "engine/audio/motor/motor_sound.h"

namespace engine {

MotorSound::MotorSound(const MotorTone& tone)
    : AudioSource({.spatialBlend = 1, .minDistance = 8, .maxDistance = 300}), tone(tone) {}

void MotorSound::SetTone(const MotorTone& value) {
    tone = value;
    Play(std::make_unique<MotorSynthesiser>(tone, state));
}

} // namespace engine
