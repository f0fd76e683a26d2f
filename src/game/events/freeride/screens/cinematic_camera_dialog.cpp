/*
 * Runs the photo mode: opening it hides the other UI, switches the camera rig and shows the stick
 * panel, which activates the free camera for as long as it is enabled. Stick values reach that
 * camera multiplied by stored speeds. The settings slider saves each change at once, and the
 * control panel reads the stored values again whenever it comes back.
 */
#include "game/events/freeride/screens/cinematic_camera_dialog.h"

#include "engine/base/log.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_group.h"
#include "game/core/signals.h"
#include "game/events/freeride/screens/gameplay_control_dialog.h"
#include "game/input/on_screen/sticks/touch_joystick_photo_cam.h"
#include "game/world/cameras/quarlen_free_camera.h"

namespace game {

void CameraControllerPanel::Start() {
    moveJoystick->onUpdateValue.Subscribe(Bind(this, &CameraControllerPanel::OnMoveJoystick));
    rotateJoystick->onUpdateValue.Subscribe(Bind(this, &CameraControllerPanel::OnRotateJoystick));
    additionalJoystick->onUpdateValue.Subscribe(Bind(this, &CameraControllerPanel::OnAdditionalJoystick));
}

void CameraControllerPanel::OnEnable() {
    // Looked up at each enabling and kept, so that `OnDisable` deactivates the same camera; there
    // may be none, and then the sticks do nothing.
    freeCam = QuarlenFreeCamera::ins;
    if (freeCam)
        freeCam->Activate();
}

void CameraControllerPanel::OnDisable() {
    if (freeCam)
        freeCam->Deactivate();
}

void CameraControllerPanel::LoadSaves() {
    auto& params = CinematicCameraParamsScriptable::Get();
    dialog->Rig().SetLens(params.fov.Load());
    dialog->OnChangeTransparency(params.transparency.Load());
    // The slider applies only the lens and the transparency as it moves. A changed speed takes
    // effect here, when the player returns from the settings to the control panel.
    moveMultipler = params.moveSensetivity.Load();
    rotateMultipler = params.rotateSensetivity.Load();
    tiltMultipler = params.tiltSensetivity.Load();
}

void CameraControllerPanel::DisableCinemaCamera() const {
    dialog->Rig().EnableDisableCinematicCamera();
    LogInfo("Disable Cinema Camera");
}

// The sticks give -1 to 1; the camera scales by its own speeds, so these only need to reach it.
void CameraControllerPanel::OnMoveJoystick(Vec2 value) {
    if (freeCam)
        freeCam->OnMove(value.x * moveMultipler, value.y * moveMultipler, 0);
}

void CameraControllerPanel::OnRotateJoystick(Vec2 value) {
    if (freeCam)
        freeCam->OnRotate(value.x * rotateMultipler, value.y * rotateMultipler, 0);
}

void CameraControllerPanel::OnAdditionalJoystick(Vec2 value) {
    if (!freeCam)
        return;
    // One stick does two jobs: its vertical axis rises and sinks at the move speed, its horizontal
    // axis tilts at a speed of its own.
    freeCam->OnMove(0, 0, value.y * moveMultipler);
    freeCam->OnRotate(0, 0, value.x * tiltMultipler);
}

void CinematicCameraParamsWidget::Init() {
    slider->SetActive(false);
    selectedParam = nullptr;
}

void CinematicCameraParamsWidget::Select(int index) {
    // The index is the place in `List()`, in the order in which the settings panel makes its
    // buttons; `at` throws for one outside it.
    CinematicCameraParams& param = *CinematicCameraParamsScriptable::Get().List().at(index);
    slider->SetActive(true);
    selectedParam = nullptr; // the slider's own change below is no choice of the player's
    selectedParamLabel->SetText(param.name);
    sliderControl->SetRange(param.minValue, param.maxValue);
    sliderControl->SetValueSilently(param.Load());
    sliderValueText->SetText(param.Formatter(param.Load()));
    selectedParam = &param;
}

void CinematicCameraParamsWidget::OnSliderValueChanged(float value) {
    // Null until a setting is picked, and while `Select` prepares the slider.
    if (!selectedParam)
        return;
    LogInfo("On slider value changed {}", value);
    if (selectedParam->ID == CinematicCameraParamsEnum::TRANSPARENCY)
        dialog->OnChangeTransparency(value);
    else if (selectedParam->ID == CinematicCameraParamsEnum::FOV)
        dialog->Rig().SetLens(value);
    sliderValueText->SetText(selectedParam->Formatter(value));
    selectedParam->Save(value);
}

void CinematicCameraDialog::OnOpen() {
    Signals::General.OnHideUI.Raise();
    ctx->freerideCamera->EnableDisableCinematicCamera();
    EnableControllPanel();
}

void CinematicCameraDialog::EnableControllPanel() {
    settingsPanel->SetActive(false);
    controlPanel->SetActive(true);
    finishPhotoPanel->SetActive(false);
    // Tells `BackButtonActions` that no panel lies over the controls, so the next Back leaves the
    // mode.
    overlayWidnowEnabled = false;
    cameraControllerPanel->LoadSaves();
}

void CinematicCameraDialog::EnableSettingsPanel() {
    overlayWidnowEnabled = true;
    settingsPanel->SetActive(true);
    controlPanel->SetActive(false);
    finishPhotoPanel->SetActive(false);
    // Drops the earlier choice, so the slider stays hidden until a setting is picked again.
    paramsWidget->Init();
}

void CinematicCameraDialog::TakePhoto() {
    finishPhotoPanel->SetActive(true);
    // The stick panel's component sits on this node, so hiding it also deactivates the free
    // camera.
    controlPanel->SetActive(false);
    settingsPanel->SetActive(false);
    overlayWidnowEnabled = true;
}

void CinematicCameraDialog::OnChangeTransparency(float value) const {
    for (const Ref<engine::UiGroup>& group : canvasGroupsPhotoModeButtons)
        group->alpha = value;
}

void CinematicCameraDialog::BackButtonActions() {
    // From the settings or the finished photo, the first Back returns to the controls and the
    // second one leaves.
    if (overlayWidnowEnabled) {
        EnableControllPanel();
        return;
    }
    Signals::General.OnShowUI.Raise();
    Close();
    ctx->freerideCamera->EnableOrbitCam();
    ctx->SetInputStateGameplay();
    UI().Open<GameplayControlDialog>(ctx);
}

} // namespace game
