#pragma once

#include "engine/render/lighting/light.h"
#include "game/prelude.h"

namespace game {

/// Keeps the shadows of a light, such as the sun, as the player's settings allow them, also when they change while
/// the light stands.
class DirectionLightSettings final : public Component {
public:
    /// Takes the light of its own node.
    void GetReflectionProbe();

    Ref<Light> light;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ApplyShadows();
};

} // namespace game
