#pragma once

#include "game/core/storage/settings_assistant.h"
#include "game/prelude.h"

namespace game {

/// One setting of the cinematic camera, which the player tunes with a slider and keeps.
struct CinematicCameraParams {
    CinematicCameraParamsEnum ID = CinematicCameraParamsEnum::NONE;
    std::string name;
    std::string description;
    float minValue = 0;
    float maxValue = 1;
    float defaultValue = 0;
    float currentValue = 0;
    int labelMultiplier = 1;
    int decimals = 0; ///< of the label

    /// The stored value; a missing or negative one is the default.
    float Load() const;
    void Save(float value);
    std::string Formatter(float value) const;
};

/// The five settings, in the order in which they are listed.
struct CinematicCameraParamsScriptable {
    static CinematicCameraParamsScriptable& Get();

    std::array<CinematicCameraParams*, 5> List() {
        return {&fov, &transparency, &moveSensetivity, &rotateSensetivity, &tiltSensetivity};
    }

    CinematicCameraParams fov;
    CinematicCameraParams transparency;
    CinematicCameraParams moveSensetivity;
    CinematicCameraParams rotateSensetivity;
    CinematicCameraParams tiltSensetivity;
};

} // namespace game
