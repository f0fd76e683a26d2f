#pragma once

#include "engine/render/drawables/trail_renderer.h"
#include "game/vehicle/controller/vehicle_controller.h"

namespace game {

/// What a car leaves behind it: smoke and dust, tyre marks and sparks. It stands under the root.
class VehicleVFX : public Component {
public:
    /// With the widths as a build has them.
    void Init(float backRimWidth, float frontRimWidth);

private:
    void Update() override;
    void OnDestroy() override;

    void EmitFromTyre(const Wheel& wheel, bool slipping, float strength) const;
    void UpdateTrail(const Wheel& wheel, Ref<TrailRenderer>& trail, bool wanted);
    TrailRenderer& TakeTrail();
    void ReleaseTrail(Ref<TrailRenderer>& trail);
    void ReleaseAllTrails();

    void OnImpact(VehicleController&, const Collision& collision);
    void OnScrape(VehicleController&, const Collision& collision);

    Ref<VehicleController> vehicle;
    Ref<Node> parentForEffects;
    std::vector<Ref<TrailRenderer>> activeTrails; ///< for each wheel
    std::vector<Ref<TrailRenderer>> freeTrails;
    float currentBackWheelWidth = 0;
    float currentFrontWheelWidth = 0;
    double lastCollisionTime = -1;
};

} // namespace game
