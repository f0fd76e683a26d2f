#pragma once

#include "engine/render/drawables/drawable.h"
#include "engine/scene/node.h"
#include "game/core/records/build/vehicle_light_data.h"

namespace game {

/// A lamp that the player has mounted.
class VehicleAdditionalLight : public Component {
public:
    virtual void ActiveFlares(bool isActive);
    /// The group that switches it; takes effect when the lamps are handed out again.
    void SetLightType(VehicleLightType type) { lightType = type; }
    VehicleLightType GetLightType() const { return lightType; }

    Ref<Node> enableGameobject; ///< shown while it is lit
    Ref<Drawable> flare;

private:
    VehicleLightType lightType = VehicleLightType::NONE;
};

/// A beacon: while it is lit, two sets of meshes take turns.
class VehicleAdditionalLightAnimation : public VehicleAdditionalLight {
public:
    void ActiveFlares(bool isActive) override;
    void EmergencyAnimationActive(bool isActive);

    std::vector<Ref<Drawable>> enableMeshes; ///< these go first
    std::vector<Ref<Drawable>> disableMeshes;

private:
    Task<> BlinkFlaresAnimation();
    void Show(bool first, bool second);

    Task<> blink;
};

} // namespace game
