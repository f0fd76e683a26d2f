#pragma once

#include "game/world/cameras/garage_camera_manager.h"

namespace game {

class BaseDialog;

/// Rests the garage camera while dialogs cover it, and points its orbit at what the player has selected.
class GarageCameraController : public Component {
public:
    static inline Ref<GarageCameraController> ins;

    void DisableCamera(BaseDialog& dialog);
    /// The camera comes back once every dialog that disabled it has let go.
    void EnableCamera(BaseDialog& dialog);

    void SetOrbitTarget(Node& newTarget) const { garageCameraOrbit->SetTarget(newTarget, CameraMovingType::ORBIT); }
    void SetDefaultOrbitTarget() const { garageCameraOrbit->RemoveCurrentTarget(); }

private:
    void Awake() override;
    void SetRunning(bool on) const;

    std::vector<Ref<BaseDialog>> openedDialogs;
    Ref<Camera> camera;
    Ref<GarageCameraOrbit> garageCameraOrbit;
};

} // namespace game
