/*
 * Defines the cinematic camera's adjustable settings and keeps their values in step with the
 * stored ones. The set is built on first use, each entry loading its saved value or falling back
 * to its default.
 */
#include "game/world/cameras/cinematic_camera_params.h"

namespace game {
namespace {

CinematicCameraParamsScriptable MakeParams() {
    using enum CinematicCameraParamsEnum;
    CinematicCameraParamsScriptable params{
        .fov = {FOV, "Field of view", "How wide the lens sees", 20, 100, 60},
        .transparency = {TRANSPARENCY, "Buttons", "How much of the buttons shows", 0.1f, 1, 0.8f, 0, 100},
        .moveSensetivity = {MOVE_SENSETIVITY, "Flying speed", "How fast the camera flies", 0, 60, 18},
        .rotateSensetivity = {ROTATE_SENSETIVITY, "Turning speed", "How fast the camera turns", 5, 180, 70},
        .tiltSensetivity = {TILT_SENSETIVITY, "Tilting speed", "How fast the camera tilts", 0, 3, 1, 0, 1, 1},
    };
    // Done after construction, because Load needs the entry's `ID` and `defaultValue`.
    for (CinematicCameraParams* param : params.List())
        param->currentValue = param->Load();
    return params;
}

} // namespace

float CinematicCameraParams::Load() const {
    return SettingsAssistant::LoadCinematicCameraParam(ID, defaultValue);
}

void CinematicCameraParams::Save(float value) {
    SettingsAssistant::SaveCinematicCameraParam(ID, value);
    // Read back, so `currentValue` is what the settings return and not simply what was passed in.
    currentValue = Load();
}

std::string CinematicCameraParams::Formatter(float value) const {
    // The inner braces take `decimals`: a value of 0.8 with multiplier 100 and no decimals prints
    // "80".
    return fmt::format("{:.{}f}", static_cast<float>(labelMultiplier) * value, decimals);
}

// Callers share this one mutable set, so a change made through it is seen by the others.
CinematicCameraParamsScriptable& CinematicCameraParamsScriptable::Get() {
    static CinematicCameraParamsScriptable params = MakeParams();
    return params;
}

} // namespace game
