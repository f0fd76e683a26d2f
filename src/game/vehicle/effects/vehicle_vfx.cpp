/*
 * Turns what a car's wheels and body do into particles and tyre marks. Init must come first: it
 * finds the vehicle, derives the mark sizes and subscribes to resets, collisions and backfires.
 * After that, Update feeds smoke and marks for each wheel, while the collision events feed sparks
 * and debris. Marks and debris hang under a node outside the car, created on first use, so they
 * don't move along with it. Trails go round between the wheels' slots and a free list, with a
 * delay in which the old mark fades.
 */
#include "game/vehicle/effects/vehicle_vfx.h"

#include "engine/assets/templates.h"
#include "engine/base/json/content.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/math/math_json.h"
#include "engine/render/drawables/particle_system.h"
#include "game/core/layers.h"
#include "game/core/registry/db.h"
#include "game/vehicle/car/car_model.h"
#include "game/vehicle/controller/car_controller.h"
#include "game/vehicle/effects/effects_manager.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

constexpr float OffsetHitHeightForTrail = 0.05f; ///< metres
constexpr float minWheelWidth = -0.4f;
constexpr float maxWheelWidth = 3;
constexpr float minTireTrailWidth = 0.07f;
constexpr float maxTireTrailWidth = 0.75f;
constexpr float minTireTrackOffset = 0.075f;
constexpr float maxTireTrackOffset = 0.475f;
constexpr float thickestDustSpeed = 30; ///< m/s

const Template registration("VFX/VehicleVFX", [](Node& node) {
    node.AddComponent<VehicleVFX>().settings = DB::Get<VehicleVFX::Settings>();
});

Node& EffectsHolder() {
    static Ref<Node> holder;
    if (!holder)
        holder = Node::Create("Effects Holder");
    return *holder;
}

/// The share of the rim's range of widths, which sets how wide its marks are and how far out they lie.
float WidthShare(float rimWidth) {
    // A width of 1.3 gives 1.7 / 3.4 = 0.5, hence marks 0.41 m wide that lie 0.275 m out. Widths
    // beyond the range give shares below 0 or above 1, which the unclamped lerps carry on in a
    // straight line.
    return (rimWidth - minWheelWidth) / (maxWheelWidth - minWheelWidth);
}

} // namespace

void VehicleVFX::CollissionParticles::Describe(Fields& fields) {
    fields("name", name);
    fields("Particles", particles);
    fields("CollisionLayer", collisionLayer);
    fields("MinMagnitudeCollision", minMagnitudeCollision);
    fields("MaxMagnitudeCollision", maxMagnitudeCollision);
}

void VehicleVFX::Trail::Describe(Fields& fields) {
    fields("time", time);
    fields("color", color);
}

VehicleVFX::Settings VehicleVFX::Settings::Load() {
    NameLayers(); // which the list names
    return ReadContent<Settings>("vehicle/effects.json");
}

void VehicleVFX::Settings::Describe(Fields& fields) {
    fields("MinTimeBetweenCollisions", minTimeBetweenCollisions);
    fields("DefaultCollisionParticles", defaultCollisionParticles);
    fields("CollisionParticlesList", collisionParticlesList);
    fields("minMagnitudeForParticleTriggering", minMagnitudeForParticleTriggering);
    fields("TrailRef", trailRef);
    fields("collisionSpeedThreshold", collisionSpeedThreshold);
    fields("backFireFlame", backFireFlame);
}

void VehicleVFX::Init(float backRimWidth, float frontRimWidth) {
    vehicle = GetNode().GetComponentInParent<VehicleController>();
    if (!vehicle) {
        LogError("[{0}] VehicleVFX without VehicleController in parent", GetNode().name);
        // Switched off, because Update and the event handlers all rely on a vehicle.
        return SetEnabled(false);
    }
    currentBackWheelWidth = backRimWidth;
    currentFrontWheelWidth = frontRimWidth;
    backTireTrackWidth = LerpUnclamped(minTireTrailWidth, maxTireTrailWidth, WidthShare(backRimWidth));
    frontTireTrackWidth = LerpUnclamped(minTireTrailWidth, maxTireTrailWidth, WidthShare(frontRimWidth));
    // One slot for each wheel, matched by index, so the wheels must be in place before Init and
    // keep their order afterwards.
    activeTrails.resize(vehicle->wheels.size());
    vehicle->BeforeResetVehicleAction.Subscribe(Bind(this, &VehicleVFX::ReleaseAllTrails));
    vehicle->CollisionAction.Subscribe(Bind(this, &VehicleVFX::OnImpact));
    vehicle->CollisionStayAction.Subscribe(Bind(this, &VehicleVFX::OnScrape));

    if (const Ref<CarController> car = vehicle.As<CarController>()) {
        // Only direct children with the tail pipe's name count, and only those that exist by now;
        // pipes added later get no flame.
        for (const Ref<Node>& pipe : vehicle->GetNode().Children()) {
            if (pipe->name != CarModel::tailpipe)
                continue;
            Ref<ParticleSystem> flame = pipe->AddChild("Backfire").AddComponent<ParticleSystem>();
            flame->settings = settings.backFireFlame;
            backFireFlames.push_back(flame);
        }
        car->BackFireAction.Subscribe(Bind(this, &VehicleVFX::ShowBackFire));
    }
}

void VehicleVFX::ShowBackFire() {
    if (!vehicle->VehicleIsVisible())
        return;
    // Carried along with the car, as the exhaust gas is, and not left hanging where the pipe was.
    const Vec3 carried = vehicle->RB()->Velocity();
    const ParticleSystem::Settings& look = settings.backFireFlame;
    for (const Ref<ParticleSystem>& flame : backFireFlames) {
        const Node& pipe = flame->GetNode();
        // Emitted one by one rather than through Play, so that each particle can be given the
        // car's velocity on top of its own.
        for (int i = 0; i < look.burst; ++i) {
            const Vec3 wobble(flameRandom.Range(-0.3f, 0.3f), flameRandom.Range(-0.2f, 0.3f), 0);
            // One share scales speed, size and lifetime together: with a variation of 0.2 it lies
            // between 0.8 and 1.2, and a faster particle is also bigger and lasts longer.
            const float share = flameRandom.Range(1 - look.variation, 1 + look.variation);
            flame->Emit(
                {.position = pipe.Position(),
                 .velocity = carried + pipe.TransformDirection(wobble + axis::forward * look.startSpeed * share),
                 .size = look.startSize * share,
                 .lifetime = look.startLifetime * share,
                 .color = look.startColor});
        }
    }
}

void VehicleVFX::Update() {
    // One draw serves all wheels in this frame. EmitFromTyre takes it by value, so what it scales
    // for one tyre doesn't carry over to the next.
    const float strength = Random::Shared().Value();
    for (size_t i = 0; i < activeTrails.size(); ++i) {
        const Wheel& wheel = *vehicle->wheels[i];
        const bool slipping = wheel.HasForwardSlip() || wheel.HasSideSlip();
        if (vehicle->VehicleIsVisible())
            EmitFromTyre(wheel, slipping, strength);
        // Runs whether or not the car is in view, so that a mark has no gaps when a camera turns
        // to it later.
        UpdateTrail(wheel, activeTrails[i], slipping && wheel.IsGrounded() && !wheel.StopEmitFX());
    }
}

void VehicleVFX::OnDestroy() {
    // This node isn't a child of the car, so it has to be destroyed by hand.
    if (parentForEffects)
        parentForEffects->Destroy();
}

void VehicleVFX::EmitFromTyre(const Wheel& wheel, bool slipping, float strength) const {
    const GroundConfig& ground = *wheel.CurrentGroundConfig();
    // The system belongs to the ground's config, not to this wheel, so position and velocity are
    // passed with each particle.
    const Ref<ParticleSystem> cloud = slipping ? ground.slipParticles : ground.idleParticles;
    if (!cloud)
        return;
    if (ground.temperatureDependent)
        strength *= wheel.WheelTemperature();
    // pi * radius * RPM / 30 is the speed of the tread in m/s. Taking the larger of the two lets a
    // car that spins its wheels on the spot raise dust: a 0.35 m wheel at 600 RPM does about 22
    // m/s, a share of 0.73.
    if (ground.speedDependent)
        strength *=
            Clamp01(std::max(vehicle->CurrentSpeed(), wheel.Radius() * pi * wheel.RPM() / 30) / thickestDustSpeed);

    // In the wheel's space: positive forward slip throws backwards, at 4 m/s at most, so a slip of
    // 6 counts as 4.
    const Vec3 thrown =
        wheel.GetNode().TransformDirection({wheel.GetHit().sidewaysSlip, 0, -Clamp(wheel.GetHit().forwardSlip, -4, 4)});
    // Weak emission shortens the life but never takes the size below 1: a strength of 0.3 with a
    // start size of 2 gives 1, not 0.6.
    cloud->Emit({.position = wheel.Position(),
                 .velocity = vehicle->RB()->Velocity() + thrown,
                 .size = std::max(strength * cloud->settings.startSize, 1.0f),
                 .lifetime = strength * cloud->settings.startLifetime,
                 .color = cloud->settings.startColor});
}

void VehicleVFX::UpdateTrail(const Wheel& wheel, Ref<TrailRenderer>& trail, bool wanted) {
    if (!wanted)
        return ReleaseTrail(trail);
    const bool isFront = wheel.axisPosition == AxisPosition::FRONT;
    const bool isBack = wheel.axisPosition == AxisPosition::BACK;
    if (!trail) {
        trail = TakeTrail();
        // Set each time a trail is taken, since a reused one may have served the other axle.
        if (isFront || isBack)
            trail->startWidth = trail->endWidth = isFront ? frontTireTrackWidth : backTireTrackWidth;
    }

    // Wider rims stand further out from the collider, and so do their marks.
    float offset = 0;
    if (isFront || isBack)
        offset = LerpUnclamped(minTireTrackOffset, maxTireTrackOffset,
                               WidthShare(isFront ? currentFrontWheelWidth : currentBackWheelWidth));
    // Right() points the same way on both sides of the car, so the left wheels need the offset
    // negated.
    const float outwards = wheel.side == WheelSide::RIGHT ? offset : wheel.side == WheelSide::LEFT ? -offset : 0;
    const Vec3 centre = wheel.WheelView() ? wheel.WheelView()->Position() : wheel.GetWheelColliderWorldPostion();
    // Down from the hub by the radius, less 5 cm: with a radius of 0.35 m the mark runs 0.30 m
    // below the centre, just clear of the ground.
    trail->GetNode().SetPosition(centre + wheel.GetNode().Up() * (OffsetHitHeightForTrail - wheel.Radius()) +
                                 wheel.GetNode().Right() * outwards);
}

Node& VehicleVFX::ParentForEffects() {
    // Trails and debris systems are children of this node. When it has to be made anew, the
    // references to the old children are dropped, or they would be handed out again.
    if (!parentForEffects) {
        parentForEffects = EffectsHolder().AddChild(fmt::format("Effects for {0}", vehicle->GetNode().name));
        freeTrails.clear();
        defaultCollisionParticles = nullptr;
        collisionParticles.clear();
    }
    return *parentForEffects;
}

TrailRenderer& VehicleVFX::TakeTrail() {
    Node& parent = ParentForEffects();
    if (freeTrails.empty()) {
        auto& fresh = parent.AddChild("Trail").AddComponent<TrailRenderer>();
        fresh.time = settings.trailRef.time;
        // The ribbon faces upwards, so that it lies flat on the road.
        fresh.facing = axis::up;
        fresh.startColor = settings.trailRef.color;
        fresh.endColor = settings.trailRef.color.WithAlpha(0);
        // Goes through the free list even when new, so that fresh and reused trails take the same
        // path below.
        freeTrails.emplace_back(fresh);
    }
    TrailRenderer& trail = *freeTrails.back();
    freeTrails.pop_back();
    // A reused trail still holds its last mark; without this, a streak would join the old place to
    // the new one.
    trail.Clear();
    trail.GetNode().SetActive(true);
    return trail;
}

void VehicleVFX::ReleaseTrail(Ref<TrailRenderer>& trail) {
    if (!trail)
        return;
    // The slot is emptied at once, so a wheel that slips again starts a separate mark. The old
    // trail stays visible for the time that its mark lasts, and only then is hidden and put back
    // for reuse.
    CallAfter(settings.trailRef.time, Bind(this, [this, faded = std::exchange(trail, nullptr)] {
                  faded->GetNode().SetActive(false);
                  freeTrails.push_back(faded);
              }));
}

void VehicleVFX::ReleaseAllTrails() {
    // Runs before the car is moved; a trail still held would draw a line to the place where it is
    // put down.
    for (Ref<TrailRenderer>& trail : activeTrails)
        ReleaseTrail(trail);
}

void VehicleVFX::OnImpact(VehicleController&, const Collision& collision) {
    if (!vehicle->VehicleIsVisible() || Time::Now() - lastCollisionTime < settings.minTimeBetweenCollisions)
        return;
    // Only impacts that pass the check restart the wait, so one out of view doesn't hold back the
    // next that is seen.
    lastCollisionTime = Time::Now();
    ThrowSparks(collision);

    // Only what drives into a surface breaks bits off it; a glancing touch leaves it whole.
    const Vec3 velocity = collision.relativeVelocity;
    // Normalizing a zero vector would give NaN, so a touch without speed gets a zero direction and
    // ends with magnitude 0.
    const Vec3 direction = glm::length(velocity) > 0.00001f ? glm::normalize(velocity) : Vec3();
    // The part of the speed along the normal: 10 m/s at 30 degrees to a wall gives 5, above the
    // default threshold of 3, while at 10 degrees it gives 1.7 and stays below. The absolute value
    // makes the normal's sign irrelevant.
    const float magnitude = glm::length(velocity) * std::abs(glm::dot(direction, collision.contacts[0].normal));
    if (magnitude <= settings.minMagnitudeForParticleTriggering)
        return;
    const Layer layer = collision.other ? collision.other->GetNode().GetLayer() : Layer::Default;
    if (const Ref<ParticleSystem> particles = ImpactParticles(layer, magnitude)) {
        // One system serves all contacts: it is moved to each in turn and played there.
        for (const ContactPoint& contact : collision.contacts) {
            particles->GetNode().SetPosition(contact.point);
            // A look rotation needs an up vector that isn't parallel to its direction. Normals
            // within about 26 degrees of the vertical, such as those of a road or a roof,
            // therefore use the forward axis.
            const Vec3 up = std::abs(contact.normal.y) > 0.9f ? axis::forward : axis::up;
            particles->GetNode().SetRotation(LookRotation(contact.normal, up));
            particles->Play();
        }
    }
}

Ref<ParticleSystem> VehicleVFX::ImpactParticles(Layer layer, float magnitude) {
    Node& parent = ParentForEffects();
    // Built at the first impact that needs debris, all together, so the default system also tells
    // whether the others exist.
    if (!defaultCollisionParticles) {
        const auto make = [&](std::string_view name, const ParticleSystem::Settings& look) {
            Ref<ParticleSystem> system = parent.AddChild(std::string(name)).AddComponent<ParticleSystem>();
            system->settings = look;
            return system;
        };
        defaultCollisionParticles = make("Debris", settings.defaultCollisionParticles);
        for (const CollissionParticles& entry : settings.collisionParticlesList)
            collisionParticles.push_back(make(entry.name, entry.particles));
    }
    const auto& list = settings.collisionParticlesList;
    const auto found = std::ranges::find_if(list, [&](const CollissionParticles& entry) {
        return entry.collisionLayer.Contains(layer) && entry.minMagnitudeCollision <= magnitude &&
               magnitude < entry.maxMagnitudeCollision;
    });
    // The systems were made in the order of the list, so an entry's index is also that of its
    // system; the list must not change once they exist.
    return found != list.end() ? collisionParticles[found - list.begin()] : defaultCollisionParticles;
}

// Compares the whole relative speed, not just the part into the surface, so a long slide along a
// wall sparks as well.
void VehicleVFX::ThrowSparks(const Collision& collision) const {
    if (EffectsManager::ins && collision.other &&
        glm::length(collision.relativeVelocity) > settings.collisionSpeedThreshold)
        EffectsManager::ins->PlayCarCollision(collision.other->material, collision.contacts[0].point);
}

void VehicleVFX::OnScrape(VehicleController&, const Collision& collision) {
    // Doesn't go through the wait between impacts, so sparks keep coming for as long as the scrape
    // is reported.
    if (vehicle->IsScraping(collision))
        ThrowSparks(collision);
}

} // namespace game
