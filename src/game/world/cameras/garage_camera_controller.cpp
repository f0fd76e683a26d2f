/*
 * Keeps a list of the dialogs that cover the garage, and switches the camera and its orbit on or
 * off as a pair.
 */
#include "game/world/cameras/garage_camera_controller.h"

#include "game/ui/dialogs/base_dialog.h"

namespace game {

void GarageCameraController::Awake() {
    ins = *this;
    camera = GetNode().GetComponent<Camera>();
    garageCameraOrbit = GetNode().GetComponent<GarageCameraOrbit>();
}

void GarageCameraController::DisableCamera(BaseDialog& dialog) {
    openedDialogs.emplace_back(dialog);
    SetRunning(false);
}

void GarageCameraController::EnableCamera(BaseDialog& dialog) {
    // Drops every entry of this dialog, however often it was added, and those of dialogs that no
    // longer exist.
    std::erase_if(openedDialogs, [&](const Ref<BaseDialog>& opened) { return !opened || &*opened == &dialog; });
    if (openedDialogs.empty())
        SetRunning(true);
}

void GarageCameraController::SetRunning(bool on) const {
    if (!camera || !garageCameraOrbit)
        return;
    camera->SetEnabled(on);
    garageCameraOrbit->SetEnabled(on);
}

} // namespace game
