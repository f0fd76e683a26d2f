/*
 * Drives one group of lights as a unit: flares, lamp nodes, projector and mounted lamps all follow
 * the same flag. Switching runs through one coroutine, which waits for the opening animations
 * before it lights anything. On the way off it starts them backwards and darkens everything
 * without waiting.
 */
#include "game/vehicle/lights/light_group.h"

namespace game {

void LightGroup::ApplyChangesBasedOnState(bool on) {
    for (const Ref<Drawable>& flare : flares)
        flare->GetNode().SetActive(on);
    AnimationOnOpened(on);
    if (projector)
        projector->GetNode().SetActive(on);
}

void LightGroup::AnimationOnOpened(bool isOpened) {
    for (const Ref<Node>& lamp : lightObjects)
        lamp->SetActive(isOpened);
}

std::span<const Ref<VehicleAdditionalLight>>
LightGroup::ReplaceAdditionalLights(std::vector<Ref<VehicleAdditionalLight>> lamps) {
    additionalLights = std::move(lamps);
    return additionalLights;
}

void LightGroup::SetGameAdditionalLightsActivate(bool on) {
    for (const Ref<VehicleAdditionalLight>& lamp : additionalLights)
        if (lamp)
            lamp->ActiveFlares(on);
}

Task<> LightGroup::Switch(bool on, CancellationToken token) {
    if (animation && on)
        co_await animation->PlayForward(token);
    else if (animation)
        animation->PlayBackward();

    // Reached only once the first animation has finished, so a group with both plays them one
    // after the other.
    if (legacyAnimationController && on)
        co_await WithCancellation(legacyAnimationController->PlayAnimationForward(), token);
    else if (legacyAnimationController)
        legacyAnimationController->PlayAnimationBackward();

    ApplyChangesBasedOnState(on);
    SetGameAdditionalLightsActivate(on);
}

} // namespace game
