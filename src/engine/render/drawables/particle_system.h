#pragma once

#include "engine/base/random.h"
#include "engine/render/drawables/drawable.h"

namespace engine {

class Fields;

/// Smoke, sparks and confetti: small pictures that face the camera, fly through the world and fade.
class ParticleSystem : public Drawable {
public:
    struct Settings {
        bool playsWhenEnabled = false;
        bool loops = false;
        float duration = 1; ///< seconds of emission, unless it loops
        float rate = 0;     ///< particles a second
        int burst = 0;      ///< particles at once, whenever it is played
        int maxParticles = 300;

        float spread = 25; ///< degrees off the node's +Z; 180 for every way
        float radius = 0;  ///< metres around the node within which they start
        float startSpeed = 1;
        float startSize = 0.5f;
        float startLifetime = 1;
        Color startColor = colors::white;
        float variation = 0.3f; ///< the fraction by which speed, size and lifetime differ, either way

        Color endTint = colors::white.WithAlpha(0); ///< multiplies the colour by the end of life
        float growth = 1;                           ///< multiplies the size by the end of life
        float gravity = 0;                          ///< metres a second squared, downwards
        float drag = 0;                             ///< the rate, a second, at which speed is lost
        float streak = 0;                           ///< seconds of its flight over which each is drawn out

        void Describe(Fields& fields);
    };

    /// In the world's space.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size = 1;
        float lifetime = 1;
        Color color = colors::white;
        float age = 0;
    };

    ParticleSystem();

    /// Starts emitting; one that is emitting already only bursts again.
    void Play();
    /// Those in flight live on.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    void Emit(int count);
    void Emit(const Particle& particle);

    bool IsEmitting() const { return emitting; }
    bool IsPlaying() const { return emitting || !particles.empty(); }
    std::span<const Particle> Particles() const { return particles; }
    Bounds WorldBounds() const override;

    Settings settings;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Submit(DrawList& list) override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<ParticleSystem>(*this); }

    Vec3 RandomDirection(float spread);
    float Varied(float value);

    std::vector<Particle> particles;
    bool emitting = false;
    float emittedFor = 0; ///< seconds
    float owed = 0;       ///< particles, a fraction carried between frames
    Random random{0};     ///< its own, so that effects do not disturb the game's numbers
    Mesh quads;
};

} // namespace engine
