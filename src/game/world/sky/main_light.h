#pragma once

#include "engine/render/lighting/light.h"
#include "game/prelude.h"

namespace game {

/// Sits on the sun of a sky. It works out how high the sun stands and, when told to, makes the light and the
/// ambient follow: weaker, warmer and darker as the sun goes down.
class MainLight final : public Component {
public:
    /// 0 with the sun at or below the horizon's bound, and 100 at the top of its arc.
    float percentage = 0;
    bool runtimeLightCorrection = false;

    float minTemperature = 2500; ///< kelvin, with the sun down
    float maxTemperature = 6500; ///< and up
    float minIntencity = 0.5f;
    float maxIntencity = 2.5f;
    Color colorDay = colors::white;
    Color colorNight = Color(40 / 255.0f, 40 / 255.0f, 40 / 255.0f, 1);
    float currentLightIntencity = 0;

    static constexpr float minXRotation = -10; ///< degrees of the sun's pitch
    static constexpr float maxXRotation = 100;

private:
    void OnEnable() override;
    void Update() override;

    Ref<Light> light;
};

} // namespace game
