/*
 * Simulates particles in world space and draws them as one mesh of quads built for the current
 * view. LateUpdate moves the living, removes the dead and then emits what the rate has earned;
 * Play and both forms of Emit add more at any time. Stopping ends only the rate's emission, so
 * particles in flight still move and age, while disabling clears them as well.
 */
#include "engine/render/drawables/particle_system.h"

#include "engine/async/time.h"
#include "engine/math/math_json.h"
#include "engine/render/drawables/soft_textures.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/scene/node.h"

namespace engine {

void ParticleSystem::Settings::Describe(Fields& fields) {
    fields("playsWhenEnabled", playsWhenEnabled);
    fields("loops", loops);
    fields("duration", duration);
    fields("rate", rate);
    fields("burst", burst);
    fields("maxParticles", maxParticles);
    fields("spread", spread);
    fields("radius", radius);
    fields("startSpeed", startSpeed);
    fields("startSize", startSize);
    fields("startLifetime", startLifetime);
    fields("startColor", startColor);
    fields("variation", variation);
    fields("endTint", endTint);
    fields("growth", growth);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("streak", streak);
}

ParticleSystem::ParticleSystem() {
    material = Material::Effect(soft_textures::Spot());
}

void ParticleSystem::Play() {
    // The clock restarts only from rest. Playing again during emission adds a burst but does not
    // prolong the duration.
    if (!std::exchange(emitting, true))
        emittedFor = 0;
    Emit(settings.burst);
}

void ParticleSystem::Emit(int count) {
    const Node& node = GetNode();
    for (int i = 0; i < count; ++i)
        Emit({node.Position() + RandomDirection(180) * (settings.radius * random.Value()),
              node.Rotation() * RandomDirection(settings.spread) * Varied(settings.startSpeed),
              Varied(settings.startSize), Varied(settings.startLifetime), settings.startColor});
}

void ParticleSystem::Emit(const Particle& particle) {
    // Particles over the limit are dropped, not owed for later. A lifetime above zero also keeps
    // the division by it in Submit valid.
    if (particle.lifetime > 0 && std::ssize(particles) < settings.maxParticles)
        particles.push_back(particle);
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    // Growth below one is ignored here, since a shrinking particle is largest at birth.
    for (const Particle& particle : particles)
        bounds.Encapsulate(Bounds::Around(particle.position, Vec3(particle.size * std::max(settings.growth, 1.0f))));
    return bounds;
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    // Seeding at each enable starts the sequence over from this component's own id, so a clone
    // does not carry on with the numbers it copied.
    random = Random(InstanceId());
    if (settings.playsWhenEnabled)
        Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::LateUpdate() {
    const float delta = Time::Delta();
    // Exponential decay makes drag independent of the frame rate: a drag of 1 leaves about 0.61 of
    // the speed after half a second, in one step or in ten.
    const float kept = std::exp(-settings.drag * delta);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * kept + axis::down * (settings.gravity * delta);
        particle.position += particle.velocity * delta;
        particle.age += delta;
    }
    // Removing the dead before emitting frees their places under maxParticles for the new ones.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!emitting)
        return;
    // Only whole particles are emitted and the fraction is carried over: a rate of 50 and a step
    // of 0.03 seconds owe 1.5, so one comes now and two in the next such step.
    owed += settings.rate * delta;
    Emit(static_cast<int>(owed));
    owed -= std::floor(owed);
    emittedFor += delta;
    emitting = settings.loops || emittedFor < settings.duration;
}

void ParticleSystem::Submit(DrawList& list) {
    const MeshData& quad = Mesh::Quad()->Data();
    const Vec3 forward = list.view.rotation * axis::forward;
    MeshData data;
    for (const Particle& particle : particles) {
        const float progress = particle.age / particle.lifetime;
        const float size = particle.size * Lerp(1, settings.growth, progress);
        const Vec4 color = (particle.color * Lerp(colors::white, settings.endTint, progress)).ToLinear();
        // Only the part of the flight across the view can stretch a flat picture; movement towards
        // the camera adds nothing.
        const Vec3 streak = ProjectOnPlane(particle.velocity * settings.streak, forward);
        // A particle with no such movement has no direction of its own, so it stands upright in
        // the view.
        const Vec3 up = Normalized(streak) == Vec3(0) ? list.view.rotation * axis::up : Normalized(streak);
        // Width follows size alone, while height follows size plus streak: a size of 0.5 with a
        // streak of 0.3 gives 0.5 by 0.8 for a unit quad.
        const Vec3 right = glm::cross(up, forward);

        const auto first = static_cast<uint32_t>(data.positions.size());
        for (const Vec3 corner : quad.positions)
            data.positions.push_back(particle.position + right * (corner.x * size) + (up * size + streak) * corner.y);
        data.uvs.insert(data.uvs.end(), quad.uvs.begin(), quad.uvs.end());
        // Growing the list fills just the new corners with this colour; those of earlier particles
        // stay.
        data.colors.resize(data.positions.size(), color);
        data.AddQuad(first, first + 1, first + 2, first + 3);
    }
    quads.SetData(std::move(data));
    list.Add(quads, *material, Mat4());
}

Vec3 ParticleSystem::RandomDirection(float spread) {
    // Choosing the cosine evenly, not the angle, spreads directions evenly over the cap instead of
    // crowding them at its middle. A spread of 180 runs from -1 to 1, the whole sphere.
    const float along = random.Range(std::cos(Radians(spread)), 1.0f);
    const float turn = random.Range(0.0f, 2 * pi);
    // Rounding could take the difference just below zero, and its root would not be a number.
    return {Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(std::max(0.0f, 1 - along * along)), along};
}

float ParticleSystem::Varied(float value) {
    // A variation of 0.3 turns 2 into something from 1.4 to 2.6.
    return value * (1 + random.Range(-settings.variation, settings.variation));
}

} // namespace engine
