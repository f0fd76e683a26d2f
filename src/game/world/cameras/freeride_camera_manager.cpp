#include "game/world/cameras/freeride_camera_manager.h"

#include "engine/async/time.h"
#include "engine/audio/audio.h"
#include "game/core/layers.h"
#include "game/core/storage/settings_assistant.h"
#include "game/input/hub/main_input_manager.h"

namespace game {
namespace {

constexpr FollowCamera::Settings followCamConfigFar{.distance = 9.5f, .height = 2.7f};
constexpr FollowCamera::Settings followCamConfigClose{.distance = 6.6f, .height = 1.6f};
constexpr float fieldOfView = 58;
constexpr float farthest = 1500; // metres; the graphics settings may bring it nearer

} // namespace

void FollowCamera::Follow(Node& newTarget, const Settings& newSettings) {
    target = newTarget;
    settings = newSettings;
    yaw = Heading();
    level = target->Position().y;
}

// By its axle, which stays level while the nose points at the sky.
float FollowCamera::Heading() const {
    return OrbitCamera::GetAngle({-target->Right().z, target->Right().x});
}

void FollowCamera::LateUpdate() {
    constexpr float lookAbove = 0.9f;
    if (!target)
        return;
    yaw = LerpAngle(yaw, Heading(), 1 - std::exp(-settings.rotationDamping * Time::Delta()));
    level = Lerp(level, target->Position().y, 1 - std::exp(-settings.heightDamping * Time::Delta()));

    const Vec3 subject(target->Position().x, level, target->Position().z);
    const Vec3 position = subject + AngleAxis(yaw, axis::up) * Vec3(0, settings.height, -settings.distance);
    const Quat rotation = LookRotation(subject + axis::up * lookAbove - position);
    const Camera& camera = *GetNode().GetComponent<Camera>();
    GetNode().SetPose(UnobstructedPosition(camera, target->Position(), position, rotation, obstructionMask), rotation);
}

void HoodCameraController::LateUpdate() {
    if (cameraTarget)
        GetNode().SetPose(cameraTarget->Position(), cameraTarget->Rotation());
}

FreerideCameraManager& FreerideCameraManager::Create() {
    Node::Create("FreerideCamera", {}, [](Node& node) {
        node.AddComponent<AudioListener>();
        auto& rig = node.AddComponent<FreerideCameraManager>();
        ins = rig;

        rig.cam = node.AddComponent<Camera>();
        rig.cam->lens = {.fieldOfView = fieldOfView, .farClip = farthest};
        rig.cam->cullingMask = LayerMask::All().Without(Layer::UI);

        rig.hoodCameraController = node.AddComponent<HoodCameraController>();
        rig.followCam = node.AddComponent<FollowCamera>();
        auto& orbit = node.AddComponent<OrbitCamera>();
        rig.freerideCameraOrbit = orbit;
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
    ChangeCameraState(FreeRideCameraState{Clamp(SettingsAssistant::FreerideCameraState.Get(), 1, 4)});
}

void FreerideCameraManager::OnSelectNextCamera() {
    SettingsAssistant::FreerideCameraState.Set(static_cast<int>(freerideCameraState) % 4 + 1);
    LoadSavedCamera();
}

void FreerideCameraManager::DisableAllCams() {
    followCam->SetEnabled(false);
    hoodCameraController->SetEnabled(false);
    freerideCameraOrbit->SetEnabled(false);
    freerideCameraState = FreeRideCameraState::NONE;
}

void FreerideCameraManager::ChangeCameraState(FreeRideCameraState state) {
    using enum FreeRideCameraState;
    constexpr float orbitPitch = 7;
    if (!vehicle || std::exchange(freerideCameraState, state) == state)
        return;
    followCam->SetEnabled(state == FOLLOW_FAR || state == FOLLOW_CLOSE);
    followCam->Follow(*vehicle->CameraTarget(), state == FOLLOW_FAR ? followCamConfigFar : followCamConfigClose);
    hoodCameraController->SetEnabled(state == HOOD);
    hoodCameraController->cameraTarget = vehicle->camHoodView;
    freerideCameraOrbit->SetEnabled(state == ORBIT_WITH_TARGET);
    if (state == ORBIT_WITH_TARGET) {
        freerideCameraOrbit->SetTarget(*vehicle->CameraTarget(), CameraMovingType::ORBIT);
        freerideCameraOrbit->SetCameraPositionAndRotation(
            GetNode().Position(), FromEuler({orbitPitch, vehicle->GetNode().EulerAngles().y, 0}));
    }
}

void FreerideCameraManager::EnableNightLayer(bool isEnabled) const {
    cam->cullingMask = cam->cullingMask.With(layers::night, isEnabled);
}

void FreerideCameraManager::TogglePlayersNicknamesUILayer() const {
    cam->cullingMask = cam->cullingMask.With(layers::playerUI, SettingsAssistant::isShowingNicknames.Get());
}

} // namespace game
