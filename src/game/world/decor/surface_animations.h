#pragma once

#include "engine/async/tween/tween.h"
#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

/// What the tweened lights of facades have in common.
class BuildingLightTween : public Component {
public:
    std::shared_ptr<Material> material;
    float animationDuration; ///< seconds a loop
    LoopType loopType = LoopType::Restart;
    int loops = Tween::forever;
    Ease easeType = Ease::OutQuad;

protected:
    explicit BuildingLightTween(float duration) : animationDuration(duration) {}

    /// Moves a field of the material.
    template <class T>
    Tween Loop(T Material::* field, T start, T end) {
        (*material).*field = start;
        return TweenField(*this, (*material).*field, end, animationDuration)
            .SetEase(easeType)
            .SetLoops(loops, loopType);
    }
};

/// Scrolls and stretches a facade's texture.
class BuildingLightAnimation final : public BuildingLightTween {
public:
    BuildingLightAnimation() : BuildingLightTween(2) {}

    Vec2 defaultOffset;
    Vec2 defaultTiling{1};
    Vec2 targetOffset{1, 0};
    Vec2 targetTiling{2};

private:
    void Start() override;
};

/// Makes a facade's glow pulse.
class BuildingLightEmissionMaterialAnimation final : public BuildingLightTween {
public:
    BuildingLightEmissionMaterialAnimation() : BuildingLightTween(1) {}

    Color startEmission = colors::black;
    Color targetEmission{1, 0, 0};

private:
    void Start() override;
};

/// Moves a texture on in steps, as a billboard changes its poster. Once disabled it stays still.
class BuildingLightStepsAnimation final : public Component {
public:
    void StartInfiniteAnimation();

    Vec2 offsetStep{1};
    Vec2 defaultOffset;
    float animationInterval = 0.2f; ///< seconds
    std::shared_ptr<Material> material;

private:
    void Start() override;
    void OnDisable() override { CancelDelayedCalls(); }
    void Step();

    Vec2 offset;
};

/// Flips through pictures of water on the mesh of its node.
class WaterFrameAnimation final : public Component {
public:
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<std::shared_ptr<Texture>> normalTextures; ///< one for each of them, if `normalMapOn`
    bool normalMapOn = false;
    int fps = 1;

private:
    void Start() override;
    void NextFrame();

    size_t counter = 0;
};

} // namespace game
