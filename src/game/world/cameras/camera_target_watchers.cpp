/*
 * Connects car spawn signals to orbit cameras. Each watcher subscribes while it is enabled, and
 * its handler passes the announced car to AimAt, which makes the car's node the camera's target.
 * They differ in the signal they listen to and in the movement type they ask for.
 */
#include "game/world/cameras/camera_target_watchers.h"

#include "game/core/signals.h"
#include "game/vehicle/car/car_settings.h"

namespace game {
namespace {

void AimAt(OrbitCamera& camera, CarSettings& car, CameraMovingType type) {
    camera.SetTarget(car.GetNode(), type);
}

} // namespace

// Runs again for a later car, which then replaces the earlier target.
void CameraTargetWatcher::OnPlayerVehicleSpawned(CarSettings& car) {
    AimAt(*orbitCamera, car, CameraMovingType::OVAL);
}

void CameraTargetWatcher::OnEnable() {
    Signals::Vehicle.OnPlayerVehicleSpawned.Subscribe(Bind(this, &CameraTargetWatcher::OnPlayerVehicleSpawned));
}

void CameraTargetWatcher::OnDisable() {
    // This is a newly built binding, so it has to name the same object and method as the one in
    // OnEnable to be matched.
    Signals::Vehicle.OnPlayerVehicleSpawned.Unsubscribe(Bind(this, &CameraTargetWatcher::OnPlayerVehicleSpawned));
}

void FreerideCameraTargetWatcher::OnEnable() {
    Signals::Vehicle.OnPlayerVehicleSpawned.Subscribe(Bind(this, &FreerideCameraTargetWatcher::OnPlayerVehicleSpawned));
}

void FreerideCameraTargetWatcher::OnDisable() {
    Signals::Vehicle.OnPlayerVehicleSpawned.Unsubscribe(
        Bind(this, &FreerideCameraTargetWatcher::OnPlayerVehicleSpawned));
}

void FreerideCameraTargetWatcher::OnPlayerVehicleSpawned(CarSettings& car) {
    AimAt(*freerideOrbitCamera, car, CameraMovingType::ORBIT);
}

// Listens to the general spawn signal, not the player's, and takes whichever car it announces.
void AutodealerCameraTargetWatcher::OnEnable() {
    Signals::Vehicle.OnVehicleSpawned.Subscribe(Bind(this, &AutodealerCameraTargetWatcher::OnVehicleSpawned));
}

void AutodealerCameraTargetWatcher::OnDisable() {
    Signals::Vehicle.OnVehicleSpawned.Unsubscribe(Bind(this, &AutodealerCameraTargetWatcher::OnVehicleSpawned));
}

void AutodealerCameraTargetWatcher::OnVehicleSpawned(CarSettings& car) {
    AimAt(*orbitCamera, car, CameraMovingType::OVAL);
}

} // namespace game
