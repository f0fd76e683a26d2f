#pragma once

#include "engine/async/tween/tween.h"
#include "game/core/records/build/decal_side.h"
#include "game/core/records/tuning_records.h"
#include "game/world/cameras/orbit_camera.h"

namespace game {

class GarageCameraOrbit final : public OrbitCamera {};

/// A fixed view of one side of the car.
struct CamPositionAndRotation {
    DecalSide side = DecalSide::NONE;
    Vec3 pos;
    Vec3 rotation; ///< Euler angles
};

/// Frames the car for the screens that work on it: orbit presets, fixed side views and short moves to a part.
/// It stands on the camera's node, beside the orbit.
class GarageCameraManager : public Component {
public:
    static inline Ref<GarageCameraManager> ins;

    void SetCameraGaragePreset() const { garageCameraOrbit->SetPressetData(garageDefaultPreset); }
    void SetCameraTuningPreset() const;
    /// Closes in on a part. Removing it gives back the view of the whole car that the player had before.
    void SetTuningTarget(Node& tuningPart);
    void RemoveTuningTarget();

    /// Holds the view of that side. A side with no direction frees the orbit instead.
    void SetSide(DecalSide side);
    void SetSelectedSidePositionAndRotation(const CamPositionAndRotation& data);
    /// Glides to where that kind of part is seen best. Does nothing for a kind with no such place.
    void PlayDetailsTuningAnimation(TuningDetailStates currentState);

    /// Also ends a glide that is under way.
    void ActivateOrbitCamera(bool enable);
    void EnableCameraOrbit() { ActivateOrbitCamera(true); }
    /// Whether the orbit turns: false holds the camera still.
    void DisableCameraOrbit(bool disableUpdate) { ActivateOrbitCamera(disableUpdate); }
    /// Frees the orbit for a side of the player's own choosing.
    void UseCustomSide() { EnableCameraOrbit(); }
    bool IsOrbitEnabled() const { return garageCameraOrbit->IsEnabled(); }

    void SetDefaults() const { SetClipPlaneNear(1); }
    void SetClipPlaneNear(float metres) const;

    // For sliders, from 0 to 1.
    void ChangeHorizontalPosition(float value) const { SlideAlongCar(2, -2, value); }
    void ChangeFrontPosition(float value) const { SlideAlongCar(3, 5, value); }
    void ChangeBackPosition(float value) const { SlideAlongCar(-2.5f, -6, value); }
    void MoveForwardBackward(float value);

    CameraOrbitPreset garageDefaultPreset{{0, 0.6f, 0}, {8, 17}};
    CameraOrbitPreset tuningPreset{{0, 0, 0}, {1.5f, 17}};
    /// The body's sides; glass, chrome and the other surfaces share them.
    std::vector<CamPositionAndRotation> listCamPositions{
        {DecalSide::LEFT, {-6, 0.8f, 0}, {0, 90, 0}}, {DecalSide::RIGHT, {6, 0.8f, 0}, {0, 270, 0}},
        {DecalSide::TOP, {0, 6, 0}, {90, 90, 0}},     {DecalSide::FRONT, {0, 0.8f, 5}, {0, 180, 0}},
        {DecalSide::BACK, {0, 0.8f, -6}, {0, 0, 0}},
    };
    float animationDuration = 0.5f;
    float clipPlaneNearInTuning = 0.3f;
    DecalSide CurrentSide = DecalSide::NONE; ///< the one asked for last

private:
    void Awake() override;
    void SlideAlongCar(float fromZ, float toZ, float value) const;

    Ref<GarageCameraOrbit> garageCameraOrbit;
    Ref<Camera> mainCam;
    Tween glide;
    std::optional<float> distanceBeforeTarget; ///< of the orbit, while it circles a part
};

} // namespace game
