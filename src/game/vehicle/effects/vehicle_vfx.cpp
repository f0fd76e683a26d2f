#include "game/vehicle/effects/vehicle_vfx.h"

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/drawables/particle_system.h"
#include "game/vehicle/wheels/wheel.h"
#include "game/world/effects/effects_manager.h"

namespace game {
namespace {

constexpr float OffsetHitHeightForTrail = 0.05f; ///< metres
constexpr float minWheelWidth = -0.4f;
constexpr float maxWheelWidth = 3;
constexpr float minTireTrailWidth = 0.07f;
constexpr float maxTireTrailWidth = 0.75f;
constexpr float trailLifetime = 12; ///< seconds
constexpr Color trailColor{0.03f, 0.03f, 0.03f, 0.55f};
constexpr float thickestDustSpeed = 30;         ///< m/s
constexpr float collisionSpeedThreshold = 2.5f; ///< m/s
constexpr double minTimeBetweenCollisions = 0.1;

const Template registration("VFX/VehicleVFX", [](Node& node) { node.AddComponent<VehicleVFX>(); });

Node& EffectsHolder() {
    static Ref<Node> holder;
    if (!holder)
        holder = Node::Create("Effects Holder");
    return *holder;
}

void ThrowSparks(const Collision& collision) {
    if (EffectsManager::ins && collision.other && glm::length(collision.relativeVelocity) > collisionSpeedThreshold)
        EffectsManager::ins->PlayCarCollision(collision.other->material, collision.contacts[0].point);
}

} // namespace

void VehicleVFX::Init(float backRimWidth, float frontRimWidth) {
    vehicle = GetNode().GetComponentInParent<VehicleController>();
    if (!vehicle) {
        LogError("[{0}] VehicleVFX without VehicleController in parent", GetNode().name);
        return SetEnabled(false);
    }
    currentBackWheelWidth = backRimWidth;
    currentFrontWheelWidth = frontRimWidth;
    activeTrails.resize(vehicle->wheels.size());
    vehicle->beforeResetVehicleAction.Subscribe(Bind(this, &VehicleVFX::ReleaseAllTrails));
    vehicle->collisionAction.Subscribe(Bind(this, &VehicleVFX::OnImpact));
    vehicle->collisionStayAction.Subscribe(Bind(this, &VehicleVFX::OnScrape));
}

void VehicleVFX::Update() {
    const float strength = Random::Shared().Value();
    for (size_t i = 0; i < activeTrails.size(); ++i) {
        const Wheel& wheel = *vehicle->wheels[i];
        const bool slipping = wheel.HasForwardSlip() || wheel.HasSideSlip();
        if (vehicle->VehicleIsVisible())
            EmitFromTyre(wheel, slipping, strength);
        UpdateTrail(wheel, activeTrails[i], slipping && wheel.IsGrounded() && !wheel.stopEmitFX);
    }
}

void VehicleVFX::OnDestroy() {
    if (parentForEffects)
        parentForEffects->Destroy();
}

void VehicleVFX::EmitFromTyre(const Wheel& wheel, bool slipping, float strength) const {
    const GroundConfig& ground = *wheel.CurrentGroundConfig();
    const Ref<ParticleSystem> cloud = slipping ? ground.slipParticles : ground.idleParticles;
    if (!cloud)
        return;
    if (ground.temperatureDependent)
        strength *= wheel.WheelTemperature();
    if (ground.speedDependent)
        strength *=
            Clamp01(std::max(vehicle->CurrentSpeed(), wheel.Radius() * pi * wheel.RPM() / 30) / thickestDustSpeed);

    const Vec3 thrown =
        wheel.GetNode().TransformDirection({wheel.GetHit().sidewaysSlip, 0, -Clamp(wheel.GetHit().forwardSlip, -4, 4)});
    cloud->Emit({.position = wheel.Position(),
                 .velocity = vehicle->RB()->Velocity() + thrown,
                 .size = std::max(strength * cloud->settings.startSize, 1.0f),
                 .lifetime = strength * cloud->settings.startLifetime,
                 .color = cloud->settings.startColor});
}

void VehicleVFX::UpdateTrail(const Wheel& wheel, Ref<TrailRenderer>& trail, bool wanted) {
    if (!wanted)
        return ReleaseTrail(trail);
    if (!trail) {
        const float width = wheel.axisPosition == AxisPosition::FRONT ? currentFrontWheelWidth : currentBackWheelWidth;
        trail = TakeTrail();
        trail->startWidth = trail->endWidth =
            Lerp(minTireTrailWidth, maxTireTrailWidth, InverseLerp(minWheelWidth, maxWheelWidth, width));
    }
    trail->GetNode().SetPosition(wheel.GetWheelColliderWorldPostion() +
                                 wheel.GetNode().Up() * (OffsetHitHeightForTrail - wheel.Radius()));
}

TrailRenderer& VehicleVFX::TakeTrail() {
    if (!parentForEffects) {
        parentForEffects = EffectsHolder().AddChild(fmt::format("Effects for {0}", vehicle->GetNode().name));
        freeTrails.clear();
    }
    if (freeTrails.empty()) {
        auto& fresh = parentForEffects->AddChild("Trail").AddComponent<TrailRenderer>();
        fresh.time = trailLifetime;
        fresh.facing = axis::up;
        fresh.startColor = trailColor;
        fresh.endColor = trailColor.WithAlpha(0);
        freeTrails.emplace_back(fresh);
    }
    TrailRenderer& trail = *freeTrails.back();
    freeTrails.pop_back();
    trail.Clear();
    trail.GetNode().SetActive(true);
    return trail;
}

void VehicleVFX::ReleaseTrail(Ref<TrailRenderer>& trail) {
    if (!trail)
        return;
    CallAfter(trailLifetime, Bind(this, [this, faded = std::exchange(trail, nullptr)] {
                  faded->GetNode().SetActive(false);
                  freeTrails.push_back(faded);
              }));
}

void VehicleVFX::ReleaseAllTrails() {
    for (Ref<TrailRenderer>& trail : activeTrails)
        ReleaseTrail(trail);
}

void VehicleVFX::OnImpact(VehicleController&, const Collision& collision) {
    if (!vehicle->VehicleIsVisible() || Time::Now() - lastCollisionTime < minTimeBetweenCollisions)
        return;
    lastCollisionTime = Time::Now();
    ThrowSparks(collision);
}

void VehicleVFX::OnScrape(VehicleController&, const Collision& collision) {
    if (vehicle->IsScraping(collision))
        ThrowSparks(collision);
}

} // namespace game
