/*
 * Drives a synthesised motor from the car's controller. `OnEnable` finds the controller, which
 * `StartSound` and `Update` then use unchecked; `SetNewSound` builds the motor switched off, and
 * `Update` enables it once the engine is set active.
 */
#include "game/vehicle/sound/engine_sound_bridge.h"

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "game/vehicle/controller/car_controller.h"

namespace game {
namespace {

constexpr float fullVolumeWithin = 7; ///< metres; the chase camera is about this far
constexpr float heardWithin = 120;    ///< metres

} // namespace

void EngineSoundBridge::SetNewSound(const MotorTone& tone) {
    // The motor lives on a child node, so clearing the children removes the one before.
    GetNode().DestroyChildren();
    Node::Create("Motor", GetNode(), [&](Node& node) {
        sound = node.AddComponent<MotorSound>(tone);
        sound->group = Audio::Get().Group("Master/EngineSounds");
        sound->spatialBlend = 1;
        sound->minDistance = fullVolumeWithin;
        sound->maxDistance = heardWithin;
        sound->SetEnabled(false); // until the engine is first started
    });
    // Before `OnEnable` there is no controller yet; `Start` makes the call in that case.
    if (controller && controller->CarControl())
        StartSound();
}

void EngineSoundBridge::OnEnable() {
    controller = GetNode().GetComponentInParent<CarController>();
}

void EngineSoundBridge::OnDisable() {
    if (sound)
        sound->SetEnabled(false);
}

void EngineSoundBridge::StartSound() {
    if (const Ref<Camera> camera = Camera::Main())
        camera->GetNode().GetOrAddComponent<AudioListener>();
    if (const Ref<AudioListener> ownEars = controller->GetNode().GetComponent<AudioListener>())
        ownEars->SetEnabled(false);
}

void EngineSoundBridge::Update() {
    if (!sound || !isOn)
        return;
    sound->SetEnabled(true);
    MotorState& state = sound->State();
    state.running = controller->EngineRPM() > 0;
    state.rpm = controller->EngineRPM();
    state.shifting = controller->InChangeGear();
    // With the flag set, a gear change reads as a released throttle even under load.
    state.throttle = controller->EngineLoad() != 0 && !(releaseLoadDuringShifting && state.shifting);
    // Index 0 is reverse here, whereas the tachometer takes a `CurrentGear` below 0 for it.
    state.reversing = controller->CurrentGearIndex() == 0;
    state.speed = controller->SpeedInHour();
}

} // namespace game
