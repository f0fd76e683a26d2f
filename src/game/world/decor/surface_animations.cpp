/*
 * Changes material fields over time to bring surfaces to life. The two tweened lights run through
 * Loop, while the stepped light and the water use repeated delayed calls. Start sets each of them
 * going, so the material or textures must be in place by then.
 */
#include "game/world/decor/surface_animations.h"

#include "engine/base/log.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/scene/node.h"

namespace game {

void BuildingLightAnimation::Start() {
    if (!material)
        return LogError("Set material to animation");
    Loop(&Material::offset, defaultOffset, targetOffset);
    Loop(&Material::tiling, defaultTiling, targetTiling);
}

void BuildingLightEmissionMaterialAnimation::Start() {
    if (!material)
        return LogError("Set material to animation");
    Loop(&Material::emission, startEmission, targetEmission).OnLoop([this] { material->emission = startEmission; });
}

void BuildingLightStepsAnimation::Start() {
    offset = defaultOffset;
    StartInfiniteAnimation();
}

void BuildingLightStepsAnimation::StartInfiniteAnimation() {
    Step();
    // The first wait is a full interval because Step has just run once.
    CallRepeatedly(animationInterval, animationInterval, Bind(this, &BuildingLightStepsAnimation::Step));
}

void BuildingLightStepsAnimation::Step() {
    offset += offsetStep;
    material->offset = offset;
}

void WaterFrameAnimation::Start() {
    if (!textures.empty())
        CallRepeatedly(0, 1.0f / static_cast<float>(fps), Bind(this, &WaterFrameAnimation::NextFrame));
}

void WaterFrameAnimation::NextFrame() {
    // Advances before showing, so three textures appear as 1, 2, 0. Start schedules nothing for an
    // empty list, which keeps this modulo from dividing by zero.
    counter = (counter + 1) % textures.size();
    Material& water = *GetNode().GetComponent<MeshRenderer>()->material;
    water.texture = textures[counter];
    if (normalMapOn)
        water.SetTexture("_BumpMap", normalTextures.at(counter));
}

} // namespace game
