#pragma once

#include "game/world/cameras/orbit_camera.h"

namespace game {

class CarSettings;

// These point an orbit camera at a car as soon as that car exists. Each stands beside the camera it serves.

/// Hugs the player's car.
class CameraTargetWatcher final : public Component {
public:
    Ref<OrbitCamera> orbitCamera;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerVehicleSpawned(CarSettings& car);
};

/// Circles the player's car in the city.
class FreerideCameraTargetWatcher final : public Component {
public:
    Ref<OrbitCamera> freerideOrbitCamera;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerVehicleSpawned(CarSettings& car);
};

/// Hugs the dealer's display car.
class AutodealerCameraTargetWatcher final : public Component {
public:
    Ref<OrbitCamera> orbitCamera;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnVehicleSpawned(CarSettings& car);
};

} // namespace game
