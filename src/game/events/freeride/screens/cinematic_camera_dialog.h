#pragma once

#include "engine/ui/controls/slider.h"
#include "game/events/freeride/freeride_context.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/world/cameras/cinematic_camera_params.h"

namespace engine {
class UiGroup;
}

namespace game {

class QuarlenFreeCamera;
class TouchJoystickPhotoCam;
class CinematicCameraDialog;

/// The three sticks of the flying camera: move, turn, and up and down with tilt.
class CameraControllerPanel final : public Component {
public:
    /// The field of view, the buttons' transparency and the speeds, as stored.
    void LoadSaves();
    void DisableCinemaCamera() const;

    Ref<TouchJoystickPhotoCam> moveJoystick;
    Ref<TouchJoystickPhotoCam> rotateJoystick;
    Ref<TouchJoystickPhotoCam> additionalJoystick;
    Ref<CinematicCameraDialog> dialog;
    Ref<QuarlenFreeCamera> freeCam;
    float moveMultipler = 1;
    float rotateMultipler = 1;
    float tiltMultipler = 1;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoveJoystick(Vec2 value);
    void OnRotateJoystick(Vec2 value);
    void OnAdditionalJoystick(Vec2 value);
};

/// The five settings, each picked from a list and set with one slider.
class CinematicCameraParamsWidget final : public Component {
public:
    void Init();
    void Select(int index);
    void OnSliderValueChanged(float value);

    Ref<Node> slider;
    Ref<engine::Slider> sliderControl;
    Ref<UiText> selectedParamLabel;
    Ref<UiText> sliderValueText;
    Ref<CinematicCameraDialog> dialog;
    CinematicCameraParams* selectedParam = nullptr;
};

/// Flies a camera freely about the city to take pictures. The ride is paused meanwhile; leaving gives the orbit
/// camera back and returns to driving.
class CinematicCameraDialog final : public BaseDialogWithContext<FreerideContext> {
public:
    void OnOpen();
    void BackButtonActions() override;

    void EnableControllPanel();
    void EnableSettingsPanel();
    /// Everything but the picture goes.
    void TakePhoto();
    void OnChangeTransparency(float value) const;
    FreerideCameraManager& Rig() const { return *ctx->freerideCamera; }

    Ref<Node> controlPanel;
    Ref<Node> settingsPanel;
    Ref<Node> finishPhotoPanel;
    std::vector<Ref<engine::UiGroup>> canvasGroupsPhotoModeButtons;
    Ref<CinematicCameraParamsWidget> paramsWidget;
    Ref<CameraControllerPanel> cameraControllerPanel;
    bool overlayWidnowEnabled = false;
};

} // namespace game
