/*
 * Turns the state of the car into particles and moving flaps. An accessory is initialised in two
 * steps: the first Init applies its stored record, the second hands over the controllers and calls
 * OnInit, where a kind subscribes to events or notes its starting pose. From then on the physics
 * step polls the controllers, while backfire and engine start arrive as events. An accessory that
 * got only the first step has no controllers, and its FixedUpdate does nothing.
 */
#include "game/decals/dynamic/dynamic_accessories.h"

#include "engine/async/time.h"
#include "engine/render/drawables/particle_system.h"
#include "engine/scene/node_tweens.h"
#include "game/decals/stored_pose.h"
#include "game/vehicle/controller/car_controller.h"
#include "game/vehicle/controller/vehicle_controller_interface.h"

namespace game {
namespace {

constexpr float leastSmokingLoad = 0.1f;

} // namespace

void BaseDynamicAccessory::Init(const VehicleDynamicAccessoryData& record) {
    // The node's name carries the record's uID; DynamicAccessoriesContext reads it back from there
    // when it writes the records anew.
    GetNode().name = record.uID;
    id = record.id;
    materialType = record.matType;
    ApplyPose(record, GetNode());
}

void BaseDynamicAccessory::Init(Ref<IVehicleController> vehicleController, Ref<CarController> carController) {
    if (!vehicleController)
        throw Error("vehicle controller is null");
    if (!carController)
        throw Error("car controller is null");
    // Both are stored before OnInit, whose overrides use them. A missing controller throws
    // earlier, so neither is stored then.
    vehicle = vehicleController;
    car = carController;
    OnInit();
}

void BaseDynamicAccessory::SetMaterial(const std::shared_ptr<Material>& material) {
    if (IsPaintable())
        meshRenderer->material = material;
}

void ExhaustDynamicAccessory::Preview() {
    exhaustParticles->Emit(1);
}

void ExhaustDynamicAccessory::OnInit() {
    car->BackFireAction.Subscribe(Bind(this, &ExhaustDynamicAccessory::OnBackFire));
    car->OnStartEngineAction.Subscribe(Bind(this, &ExhaustDynamicAccessory::OnStartEngine));
}

void ExhaustDynamicAccessory::FixedUpdate() {
    if (!car)
        return;
    // The two effects are independent, so one step can emit both. Boost shows only while the car
    // gains speed.
    if (car->EngineLoad() >= leastSmokingLoad)
        exhaustParticles->Emit(1);
    if (car->InBoost() && car->CurrentAcceleration() > 0)
        boostParticles->Emit(1);
}

void ExhaustDynamicAccessory::Update() {
    if (crankingLeft <= 0)
        return;
    // Smoke comes in the second half of the cranking. With a delay of 1.2 s, smokesFrom is 0.6:
    // nothing for the first 0.6 s, then one emission a frame until the time runs out.
    if (crankingLeft <= smokesFrom)
        exhaustParticles->Emit(1);
    crankingLeft -= Time::Delta();
}

void ExhaustDynamicAccessory::OnBackFire() {
    backFireParticles->Emit(1);
}

void ExhaustDynamicAccessory::OnStartEngine(float startEngineDellay) {
    // A new start replaces whatever is left of an earlier countdown; a delay of zero gives no
    // smoke.
    crankingLeft = startEngineDellay;
    smokesFrom = startEngineDellay / 2;
}

void NitroSprayDynamicAccessory::Preview() {
    particles->Emit(1);
}

void NitroSprayDynamicAccessory::FixedUpdate() {
    if (car && car->IsNitroPressureRelease())
        particles->Emit(1);
}

void SuperCharger::OnInit() {
    // The flaps' pose at this moment is what CloseDumpers later returns to, so they must still be
    // closed here.
    startRotation = dumpers->LocalRotation();
}

void SuperCharger::FixedUpdate() {
    if (!vehicle)
        return;
    // Any throttle at all, reversing included, opens them.
    const bool throttle = vehicle->ThrottleInput() != 0;
    // Acts only when the throttle state changes; otherwise the tween would be restarted at every
    // physics step.
    if (throttle && !isOpened)
        OpenDumpers();
    else if (!throttle && isOpened)
        CloseDumpers();
}

void SuperCharger::OpenDumpers() {
    TurnDumpersTo(targetRotation);
    isOpened = true;
}

void SuperCharger::CloseDumpers() {
    TurnDumpersTo(startRotation);
    isOpened = false;
}

void SuperCharger::TurnDumpersTo(Quat rotation) {
    // The running turn is stopped first, or two tweens would drive the same rotation. The new one
    // gets the full animationDuration, even if the flaps were only half open.
    currentTween.Kill();
    currentTween = TweenLocalRotation(*dumpers, rotation, animationDuration);
}

} // namespace game
