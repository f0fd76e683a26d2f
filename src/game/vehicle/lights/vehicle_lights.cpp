/*
 * Routes switch requests to a car's light groups by type. The groups listed on the component are
 * indexed once in `Awake`, and the switching methods go through that index, so they find nothing
 * before then. Each group remembers what it was last asked for, which lets forced lighting be laid
 * over the switches and lifted again.
 */
#include "game/vehicle/lights/vehicle_lights.h"

#include "engine/base/log.h"
#include "game/vehicle/lights/vehicle_light_projectors_factory.h"

namespace game {

using enum VehicleLightType;

void VehicleLights::ActivateLightsForType(VehicleLightType type, bool isActive) {
    if (const Ref<LightGroup> group = GetLightsGroupByType(type))
        group->SetActiveGroup(isActive);
}

void VehicleLights::ActivateTailLights(bool isActive) {
    isActiveTailLights = isActive;
    // The brake lights go on and off along with the other two.
    for (const VehicleLightType type : {REAR_TAIL_LIGHT, FRONT_TAIL_LIGHT, BRAKE_LIGHT})
        ActivateLightsForType(type, isActive);
}

void VehicleLights::ActivateTailLights() {
    LogInfo("Activate tail light");
    ActivateTailLights(!isActiveTailLights);
}

void VehicleLights::ActivateFlashingLights(bool isActive) {
    isActiveFlashingLights = isActive;
    ActivateLightsForType(FLASHING_LIGHT, isActive);
}

void VehicleLights::DeactivateAll() {
    // A group under forced activation records the request but stays lit.
    for (const auto& [type, group] : lightGroupsLookup)
        group->SetActiveGroup(false);
}

void VehicleLights::SetAllLightsForceActiveForTest(bool isActive) {
    for (const auto& [type, group] : lightGroupsLookup)
        group->SetForceActivation(isActive);
}

void VehicleLights::ShowAllForEditing(bool on) {
    SetAllLightsForceActiveForTest(on);
    // Asks each group again for its own last state, so that the changed force flag takes effect. A
    // group that was off lights up while its `isActive` stays false, and so goes dark again when
    // forcing ends.
    for (const auto& [type, group] : lightGroupsLookup)
        group->SetActiveGroup(group->isActive);
}

bool VehicleLights::IsActive(VehicleLightType type) const {
    const Ref<LightGroup> group = GetLightsGroupByType(type);
    // Tells what was asked for, not what shows: a group lit only by force counts as inactive.
    return group && group->isActive;
}

Ref<LightGroup> VehicleLights::GetLightsGroupByType(VehicleLightType type) const {
    const auto found = lightGroupsLookup.find(type);
    return found != lightGroupsLookup.end() ? found->second : nullptr;
}

// Only hands the lamps over; they are lit or darkened at the group's next switch. A lamp whose
// type has no group is passed to none.
void VehicleLights::SetAdditionalLight(std::span<const Ref<VehicleAdditionalLight>> lamps) {
    std::map<VehicleLightType, std::vector<Ref<VehicleAdditionalLight>>> byType;
    for (const Ref<VehicleAdditionalLight>& lamp : lamps)
        byType[lamp->GetLightType()].push_back(lamp);
    // A kind that has no lamps left loses those that it had.
    for (const auto& [type, group] : lightGroupsLookup)
        group->ReplaceAdditionalLights(std::move(byType[type]));
}

std::vector<Ref<VehicleAdditionalLight>> VehicleLights::GetAdittionalLightsTransforms() const {
    return additionalLightsContent->GetComponentsInChildren<VehicleAdditionalLight>(Inactive::Include);
}

void VehicleLights::SetLegacyAnimationForTailLight(Ref<AnimationSequenceControllerAsync> sequence) {
    // Walks the list and not the index, so it works before `Awake` too.
    for (const auto& group : lightGroups)
        if (group->type == FRONT_TAIL_LIGHT)
            group->legacyAnimationController = sequence;
}

void VehicleLights::Awake() {
    // If two groups share a type, the later one is indexed.
    for (const auto& group : lightGroups)
        lightGroupsLookup[group->type] = group;
    // Set after the loop, so it replaces any flashing group from the list. It starts with no lamp
    // nodes or flares of its own and serves the mounted lamps.
    lightGroupsLookup[FLASHING_LIGHT] = std::make_shared<LightGroup>(FLASHING_LIGHT);

    for (const VehicleLightType type : {FRONT_TAIL_LIGHT, REAR_TAIL_LIGHT, BRAKE_LIGHT})
        if (const Ref<LightGroup> group = GetLightsGroupByType(type))
            VehicleLightProjectorsFactory::InstantiateAdditionalProjectors(*group);
}

} // namespace game
