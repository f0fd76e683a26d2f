/*
 * Builds the city camera's rig on one node and decides which of three drivers moves it: the follow
 * camera, the hood view or the orbit. A change of state goes through ChangeCameraState to
 * ApplyCamState, which switches all three off and then at most one on. An enabled driver writes
 * the node's pose in its LateUpdate, so two at once would overwrite each other. InitializeCamera
 * has to hand over the car before the views that the drivers need can be found.
 */
#include "game/world/cameras/freeride_camera_manager.h"

#include "engine/async/time.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "game/core/layers.h"
#include "game/core/storage/settings_assistant.h"
#include "game/input/hub/main_input_manager.h"
#include "game/world/cameras/quarlen_free_camera.h"

namespace game {
namespace {

// The dampings are left out, so both views take 3.5 for rotation and 3 for height from the
// defaults of Settings.
constexpr FollowCamera::Settings followCamConfigFar{.distance = 9.5f, .height = 2.7f};
constexpr FollowCamera::Settings followCamConfigClose{.distance = 6.6f, .height = 1.6f};
constexpr float fieldOfView = 58;
constexpr float farthest = 1500; // metres; the graphics settings may bring it nearer

} // namespace

// Yaw and level are taken over at once, not eased in, so the camera does not swing across from an
// earlier target.
void FollowCamera::Follow(Node& newTarget, const Settings& newSettings) {
    target = newTarget;
    settings = newSettings;
    yaw = Heading();
    level = target->Position().y;
}

// By its axle, which stays level while the nose points at the sky.
float FollowCamera::Heading() const {
    // A quarter turn of the axle gives the direction ahead: a right of (1, 0, 0) becomes (0, 1),
    // heading 0, and a right of (0, 0, -1) becomes (1, 0), heading 90.
    return OrbitCamera::GetAngle({-target->Right().z, target->Right().x});
}

void FollowCamera::LateUpdate() {
    constexpr float lookAbove = 0.9f;
    if (!target)
        return;
    // The exponent keeps the pace independent of the frame rate: with a damping of 3.5, a step of
    // 0.1 s closes 1 - exp(-0.35), about 30% of the gap, and two steps of 0.05 s close as much.
    yaw = LerpAngle(yaw, Heading(), 1 - std::exp(-settings.rotationDamping * Time::Delta()));
    level = Lerp(level, target->Position().y, 1 - std::exp(-settings.heightDamping * Time::Delta()));

    const Vec3 subject(target->Position().x, level, target->Position().z);
    // The smoothed yaw alone turns the offset, so a rolling or pitching car does not tilt the
    // view. The far settings at yaw 0 put the camera 2.7 m above and 9.5 m behind.
    const Vec3 position = subject + AngleAxis(yaw, axis::up) * Vec3(0, settings.height, -settings.distance);
    const Quat rotation = LookRotation(subject + axis::up * lookAbove - position);
    const Camera& camera = *GetNode().GetComponent<Camera>();
    GetNode().SetPose(UnobstructedPosition(camera, target->Position(), position, rotation, obstructionMask), rotation);
}

void HoodCameraController::LateUpdate() {
    if (cameraTarget)
        GetNode().SetPose(cameraTarget->Position(), cameraTarget->Rotation());
}

void CameraSettings::OnEnable() {
    GetNode().GetComponent<Camera>()->lens.farClip = static_cast<float>(SettingsAssistant::CamFarDistanse.Get());
}

FreerideCameraManager& FreerideCameraManager::Create() {
    Node::Create("FreerideCamera", {}, [](Node& node) {
        node.AddComponent<AudioListener>();
        auto& rig = node.AddComponent<FreerideCameraManager>();
        ins = rig;

        // A stored 0 would show nothing at all.
        if (SettingsAssistant::CamFarDistanse.Get() == 0)
            SettingsAssistant::CamFarDistanse.Set(600);
        rig.cam = node.AddComponent<Camera>();
        rig.cam->lens = {.fieldOfView = fieldOfView, .farClip = farthest};
        rig.cam->cullingMask = LayerMask::All().Without(Layer::UI);
        // Added after the lens is filled in, since its OnEnable overwrites farClip; the other way
        // round, the lens would go back to 1500.
        node.AddComponent<CameraSettings>();
        node.AddComponent<QuarlenFreeCamera>();

        rig.hoodCameraController = node.AddComponent<HoodCameraController>();
        rig.followCam = node.AddComponent<FollowCamera>();
        auto& orbit = node.AddComponent<OrbitCamera>();
        rig.freerideCameraOrbit = orbit;
        orbit.defaultFov = fieldOfView;
        orbit.obstructionMask = rig.followCam->obstructionMask = {Layer::Default};
        orbit.cameraCollission = true;
        orbit.automaticRotation = true;
        orbit.rotationSensetivity = 70;
        orbit.alignDelay = 1.5f;
        orbit.alignSmoothRange = 25;
        orbit.focusRadius = 0.6f;
        orbit.focusCentering = 0.9f;
        orbit.distanceRestrictions = {4.5f, 14};
        orbit.currentDistance = 7;
        for (const Ref<Component>& driver :
             std::initializer_list<Ref<Component>>{rig.hoodCameraController, rig.followCam, rig.freerideCameraOrbit})
            driver->SetEnabled(false);
    });
    return *ins;
}

void FreerideCameraManager::OnEnable() {
    TogglePlayersNicknamesUILayer();
    MainInputManager::ins->OnChangeCamera.Subscribe(Bind(this, &FreerideCameraManager::OnSelectNextCamera));
}

void FreerideCameraManager::OnDisable() {
    if (MainInputManager::ins)
        MainInputManager::ins->OnChangeCamera.Unsubscribe(Bind(this, &FreerideCameraManager::OnSelectNextCamera));
}

void FreerideCameraManager::InitializeCamera(CarSettings& car) {
    vehicle = car;
    LoadSavedCamera();
}

void FreerideCameraManager::LoadSavedCamera() {
    ChangeCameraState(FreeRideCameraState{SettingsAssistant::FreerideCameraState.Get()});
}

void FreerideCameraManager::OnSelectNextCamera() {
    // Steps through the states by number and skips NONE: HOOD (3) leads to ORBIT_WITH_TARGET (4),
    // from there 5 is past the end and wraps to FOLLOW_FAR, and NONE (0) leads to 1, which is
    // FOLLOW_FAR too.
    const int next = static_cast<int>(freerideCameraState) + 1;
    const auto state = next <= 0 || next > static_cast<int>(FreeRideCameraState::ORBIT_WITH_TARGET)
                           ? FreeRideCameraState::FOLLOW_FAR
                           : FreeRideCameraState{next};
    SettingsAssistant::FreerideCameraState.Set(static_cast<int>(state));
    ChangeCameraState(state);
}

void FreerideCameraManager::ChangeCameraState(FreeRideCameraState state) {
    freerideCameraState = state;
    ApplyCamState();
}

void FreerideCameraManager::EnableStaticCamera(const Node& camPos) {
    // A driver left on would overwrite this pose in its next LateUpdate.
    DisableAllCams();
    GetNode().SetPose(camPos.Position(), camPos.Rotation());
}

void FreerideCameraManager::ApplyCamState() {
    using enum FreeRideCameraState;
    constexpr float orbitPitch = 7;
    followCam->SetEnabled(false);
    freerideCameraOrbit->SetEnabled(false);
    hoodCameraController->SetEnabled(false);
    switch (freerideCameraState) {
    case NONE: return;
    case FOLLOW_FAR:
    case FOLLOW_CLOSE:
        if (const Ref<Node> view = CurrentVehicleCenterView()) {
            followCam->Follow(*view, freerideCameraState == FOLLOW_FAR ? followCamConfigFar : followCamConfigClose);
            followCam->SetEnabled(true);
        }
        return;
    case HOOD:
        hoodCameraController->cameraTarget = HoodView();
        hoodCameraController->SetEnabled(true);
        return;
    case ORBIT_WITH_TARGET: {
        LogInfo("EnableOrbitCam");
        SetLens(defaultFieldOfViewOrbit);
        const Ref<Node> view = CurrentVehicleCenterView();
        if (!view) {
            LogWarning("Can't enable OrbitCam,because of missed target");
            return;
        }
        freerideCameraOrbit->SetTarget(*view, CameraMovingType::ORBIT);
        // From where the camera stands, so that the change is no jump.
        const float yaw = vehicle ? vehicle->GetNode().EulerAngles().y : GetNode().EulerAngles().y;
        // Gives the orbit a pitch of 7 and the yaw of the car, so it starts out looking the way
        // the car faces.
        freerideCameraOrbit->SetCameraPositionAndRotation(GetNode().Position(), FromEuler({orbitPitch, yaw, 0}));
        freerideCameraOrbit->SetEnabled(true);
        freerideCameraOrbit->SetDefaultFov();
        return;
    }
    }
    throw Error("{0} not implemented", static_cast<int>(freerideCameraState));
}

// Remembers the last view found and falls back on it when there is no car or the car offers none.
// The result is null if none was found so far, so callers have to check it.
Ref<Node> FreerideCameraManager::CurrentVehicleCenterView() {
    if (!vehicle)
        LogInfo("cant find car settings - to get camera hood view ");
    else if (const Ref<Node> view = vehicle->CameraTarget())
        currentVehicleCenterView = view;
    return currentVehicleCenterView;
}

// Falls back in the same way. ApplyCamState passes a null on unchecked, since HoodCameraController
// tests its target in each LateUpdate.
Ref<Node> FreerideCameraManager::HoodView() {
    if (!vehicle)
        LogInfo("cant find car settings - to get camera hood view ");
    else if (vehicle->camHoodView)
        currentCamHoodView = vehicle->camHoodView;
    return currentCamHoodView;
}

void FreerideCameraManager::EnableNightLayer(bool isEnabled) const {
    cam->cullingMask = cam->cullingMask.With(layers::night, isEnabled);
}

// Only the bit of name tags: the night layer and whatever else is on stays as it is.
void FreerideCameraManager::TogglePlayersNicknamesUILayer() const {
    cam->cullingMask = cam->cullingMask.With(layers::playerUI, SettingsAssistant::isShowingNicknames.Get());
}

} // namespace game
