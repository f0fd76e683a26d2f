/*
 * Lights and darkens a mounted lamp by switching its lit node and its flare together, skipping
 * whichever it lacks. A beacon does that first, then starts or stops a coroutine that shows its
 * two mesh sets in turn.
 */
#include "game/vehicle/lights/vehicle_additional_light.h"

#include "engine/async/waits.h"
#include "engine/base/log.h"

namespace game {
namespace {

constexpr float blinkDuration = 0.25f; ///< seconds

} // namespace

void VehicleAdditionalLight::ActiveFlares(bool isActive) {
    if (enableGameobject)
        enableGameobject->SetActive(isActive);
    if (flare)
        flare->SetEnabled(isActive);
}

void VehicleAdditionalLightAnimation::ActiveFlares(bool isActive) {
    VehicleAdditionalLight::ActiveFlares(isActive);
    EmergencyAnimationActive(isActive);
}

void VehicleAdditionalLightAnimation::EmergencyAnimationActive(bool isActive) {
    // Stopped before either branch, so lighting a lit beacon restarts its one loop instead of
    // adding a second.
    blink.Stop();
    if (!isActive)
        Show(false, false);
    else if (enableMeshes.empty() || disableMeshes.empty())
        LogError("Mesh arrays are empty or null");
    else
        blink = BlinkFlaresAnimation();
}

Task<> VehicleAdditionalLightAnimation::BlinkFlaresAnimation() {
    // Each set shows for 0.25 s, so a full cycle takes half a second.
    for (bool first = true; !IsDestroyed(); first = !first) {
        Show(first, !first);
        co_await Delay(blinkDuration);
    }
}

void VehicleAdditionalLightAnimation::Show(bool first, bool second) {
    for (const Ref<Drawable>& mesh : enableMeshes)
        mesh->SetEnabled(first);
    for (const Ref<Drawable>& mesh : disableMeshes)
        mesh->SetEnabled(second);
}

} // namespace game
