#pragma once

#include "game/vehicle/lights/light_group.h"

namespace game {

/// A car's lights, switched by kind. A kind that the car lacks is ignored.
class VehicleLights : public Component {
public:
    void ActivateLightsForType(VehicleLightType type, bool isActive);
    /// The driver's light switch: headlamps and tail lamps.
    void ActivateTailLights(bool isActive);
    void ActivateTailLights();
    void ActivateFlashingLights(bool isActive);
    void DeactivateAll();
    /// Takes effect at each group's next switch.
    void SetAllLightsForceActiveForTest(bool isActive);
    /// Every lamp lit while the player places them, or back to the switches as they stand.
    void ShowAllForEditing(bool on);

    bool IsActive(VehicleLightType type) const;
    Ref<LightGroup> GetLightsGroupByType(VehicleLightType type) const;

    /// Hands the lamps to the groups of their kinds, in place of those that they had.
    void SetAdditionalLight(std::span<const Ref<VehicleAdditionalLight>> lamps);
    std::vector<Ref<VehicleAdditionalLight>> GetAdittionalLightsTransforms() const;
    void SetLegacyAnimationForTailLight(Ref<AnimationSequenceControllerAsync> sequence);

    std::vector<std::shared_ptr<LightGroup>> lightGroups; ///< the model's own
    Ref<Node> additionalLightsContent;
    bool isActiveTailLights = false;
    bool isActiveFlashingLights = false;

private:
    void Awake() override;

    std::map<VehicleLightType, std::shared_ptr<LightGroup>> lightGroupsLookup;
};

} // namespace game
