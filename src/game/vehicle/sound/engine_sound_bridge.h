#pragma once

#include "engine/audio/motor/motor_sound.h"
#include "game/prelude.h"

namespace game {

class CarController;

/// Under a car's root, makes its engine heard: in each frame it tells the synthesiser what the controller is doing.
class EngineSoundBridge : public Component {
public:
    /// In place of the one before.
    void SetNewSound(const MotorTone& tone);
    void SetMaxRpm(float maxRpm) { sound->State().maxRpm = maxRpm; }
    void SetEngineSoundActive(bool on) { isOn = on; }
    /// Lets the main camera, and only it, hear the engine.
    void StartSound();

    Ref<MotorSound> sound;
    bool releaseLoadDuringShifting = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { StartSound(); }
    void Update() override;

    Ref<CarController> controller;
    bool isOn = false;
};

} // namespace game
