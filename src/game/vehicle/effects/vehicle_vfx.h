#pragma once

#include "engine/render/drawables/particle_system.h"
#include "engine/render/drawables/trail_renderer.h"
#include "game/vehicle/controller/vehicle_controller.h"

namespace game {

/// What a car leaves behind it: smoke and dust, tyre marks, sparks and the debris of impacts. It stands under the
/// root; what it leaves stays in the street under one node for the car, which goes with the car.
class VehicleVFX : public Component {
public:
    /// Debris for what a car strikes: on these layers, from `minMagnitudeCollision` m/s into the surface up to (but
    /// not including) `maxMagnitudeCollision`.
    struct CollissionParticles {
        std::string name; ///< of their node
        ParticleSystem::Settings particles;
        LayerMask collisionLayer = LayerMask::All();
        float minMagnitudeCollision = 0;
        float maxMagnitudeCollision = infinity;

        void Describe(Fields& fields);
    };

    /// The tyre mark that each slipping wheel draws.
    struct Trail {
        float time = 12; ///< seconds that a mark stays
        Color color{0.03f, 0.03f, 0.03f, 0.55f};

        void Describe(Fields& fields);
    };

    /// As content/vehicle/effects.json sets them.
    struct Settings {
        double minTimeBetweenCollisions = 0.1; ///< seconds
        ParticleSystem::Settings defaultCollisionParticles;
        std::vector<CollissionParticles> collisionParticlesList; ///< the first that fits is played
        float minMagnitudeForParticleTriggering = 3;             ///< m/s into the surface
        Trail trailRef;
        float collisionSpeedThreshold = 2.5f; ///< m/s, for sparks
        ParticleSystem::Settings backFireFlame;

        static Settings Load();
        void Describe(Fields& fields);
    };

    /// With the widths as a build has them.
    void Init(float backRimWidth, float frontRimWidth);

    Settings settings;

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
    void ThrowSparks(const Collision& collision) const;
    void ShowBackFire();
    Ref<ParticleSystem> ImpactParticles(Layer layer, float magnitude);
    Node& ParentForEffects();

    Ref<VehicleController> vehicle;
    Ref<Node> parentForEffects;
    Ref<ParticleSystem> defaultCollisionParticles;
    std::vector<Ref<ParticleSystem>> collisionParticles; ///< one for each entry of the list
    std::vector<Ref<ParticleSystem>> backFireFlames;     ///< at the tail pipes
    Random flameRandom{0}; ///< its own, so that the look of a flame never changes the game's numbers
    std::vector<Ref<TrailRenderer>> activeTrails; ///< for each wheel
    std::vector<Ref<TrailRenderer>> freeTrails;
    float currentBackWheelWidth = 0;
    float currentFrontWheelWidth = 0;
    float backTireTrackWidth = 0; ///< metres
    float frontTireTrackWidth = 0;
    double lastCollisionTime = -1;
};

} // namespace game
