/*
 * Places the garage camera in one of two ways: the orbit on the same node runs and sets the pose,
 * or it is off and a fixed side view or a timed glide sets it. ActivateOrbitCamera switches
 * between the two and kills a running glide, so it comes before the new pose is set. Presets and
 * tuning targets change what the orbit works with.
 */
#include "game/world/cameras/garage_camera_manager.h"

#include "engine/scene/node_tweens.h"

namespace game {
namespace {

constexpr float nearestDistance = 8;
constexpr float farthestDistance = 17;
constexpr float detailDistance = 12;

struct DetailView {
    Vec3 position;
    Vec3 eulerAngles;
};

std::optional<DetailView> ViewOf(TuningDetailStates part) {
    switch (part) {
    case TuningDetailStates::RIMS:
    case TuningDetailStates::TIRES_CHANGED:
    case TuningDetailStates::CURB_FEELERS: return DetailView{{-5, 1, 5}, {2, -215, 0}};
    case TuningDetailStates::COOLERS:
    case TuningDetailStates::VISORS: return DetailView{{5, 2.5f, 5.5f}, {12, -133, 0}};
    case TuningDetailStates::CONTINENTAL_KITS: return DetailView{{-4, 1, -7.5f}, {2, -325, 0}};
    default: return std::nullopt;
    }
}

} // namespace

void GarageCameraManager::Awake() {
    ins = *this;
    mainCam = GetNode().GetComponent<Camera>();
    garageCameraOrbit = GetNode().GetComponent<GarageCameraOrbit>();
}

void GarageCameraManager::SetCameraTuningPreset() const {
    garageCameraOrbit->SetPressetData(tuningPreset);
    // Replaces the moving type that the tuning preset has just set, so both presets move alike.
    garageCameraOrbit->movingType = garageDefaultPreset.cameraMovingType;
}

void GarageCameraManager::SetTuningTarget(Node& tuningPart) {
    // Kept from the first part on: with 12 for the whole car and 3 at a wheel, going on to a door
    // still remembers 12.
    if (!distanceBeforeTarget)
        distanceBeforeTarget = garageCameraOrbit->currentDistance;
    SetCameraTuningPreset();
    // Follows the preset because it computes the focus from the preset's offset and sets ORBIT
    // over its moving type.
    garageCameraOrbit->SetTarget(tuningPart, CameraMovingType::ORBIT);
}

void GarageCameraManager::RemoveTuningTarget() {
    SetCameraGaragePreset();
    garageCameraOrbit->RemoveCurrentTarget();
    // Zoomed in on a wheel or a door, the orbit would stay at its nearest once the part is let go.
    if (const std::optional<float> distance = std::exchange(distanceBeforeTarget, std::nullopt))
        garageCameraOrbit->currentDistance = *distance;
}

void GarageCameraManager::SetSide(DecalSide side) {
    CurrentSide = side;
    const auto view = std::ranges::find(listCamPositions, GetOriginalSide(side), &CamPositionAndRotation::side);
    if (view == listCamPositions.end())
        EnableCameraOrbit();
    else
        SetSelectedSidePositionAndRotation(*view);
}

void GarageCameraManager::SetSelectedSidePositionAndRotation(const CamPositionAndRotation& data) {
    ActivateOrbitCamera(false);
    SetClipPlaneNear(clipPlaneNearInTuning);
    GetNode().SetPose(data.pos, FromEuler(data.rotation));
}

void GarageCameraManager::PlayDetailsTuningAnimation(TuningDetailStates currentState) {
    const auto view = ViewOf(currentState);
    if (!view)
        return;

    ActivateOrbitCamera(false);
    GarageCameraOrbit& orbit = *garageCameraOrbit;
    // The distance glides to 12 along with the pose, so the orbit goes on from there. It is
    // enabled directly at the end, as ActivateOrbitCamera would kill the sequence that is just
    // completing.
    glide = Sequence(*this)
                .Append(TweenLocalPosition(GetNode(), view->position, animationDuration))
                .Join(TweenLocalEulerAngles(GetNode(), view->eulerAngles, animationDuration))
                .Join(TweenField(orbit, orbit.currentDistance, detailDistance, animationDuration))
                .OnComplete([this] { garageCameraOrbit->SetEnabled(true); });
}

void GarageCameraManager::ActivateOrbitCamera(bool enable) {
    glide.Kill();
    garageCameraOrbit->SetEnabled(enable);
}

void GarageCameraManager::SetClipPlaneNear(float metres) const {
    if (mainCam)
        mainCam->lens.nearClip = metres;
}

void GarageCameraManager::MoveForwardBackward(float value) {
    ActivateOrbitCamera(false);
    garageCameraOrbit->currentDistance = Lerp(nearestDistance, farthestDistance, Clamp01(value));
}

// Keeps x and y. The ends may run downwards: from 2 to -2, a value of 0.25 gives z = 1.
void GarageCameraManager::SlideAlongCar(float fromZ, float toZ, float value) const {
    Vec3 position = GetNode().LocalPosition();
    position.z = Lerp(fromZ, toZ, Clamp01(value));
    GetNode().SetLocalPosition(position);
}

} // namespace game
