/*
 * Runs the simulation's world from three phases of the main loop and answers questions about it. A
 * query is first checked, then the world takes in pending scene changes, and the search runs last,
 * so that it sees the present state.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation/world.h"

namespace engine {
namespace {

constexpr float longestQuery = 100'000; ///< m

// An infinite distance is allowed, as it is the default. A zero direction or a distance of 0 or
// less finds nothing and logs no error.
bool CanCast(const Ray& ray, float maxDistance) {
    return physics::Accept(IsFinite(ray.origin) && IsFinite(ray.direction) && !std::isnan(maxDistance), "query") &&
           maxDistance > 0 && Normalized(ray.direction) != Vec3();
}

} // namespace

// The hooks use `world`, so it is declared before them and destroyed after them.
Physics::Physics()
    : world(std::make_unique<physics::World>()),
      beginningStep(Phase::BeginStep, [this] { world->BeginStep(); }),
      stepping(Phase::Physics, [this] { world->Step(); }),
      interpolating(Phase::Interpolate, [this] { world->Interpolate(); }) {}

Physics::~Physics() = default;

void Physics::SetLayersCollide(Layer a, Layer b, bool collide) {
    world->shapes.SetLayersCollide(a, b, collide);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, QueryFilter filter) {
    if (!CanCast(ray, maxDistance))
        return {};
    world->Sync();
    // With a direction of length 1, distances along the ray are in metres. An infinite reach
    // becomes 100,000 m.
    return world->shapes.Raycast({ray.origin, Normalized(ray.direction)}, std::min(maxDistance, longestQuery), filter);
}

std::optional<RaycastHit> Physics::BoxCast(const Ray& path, Vec3 halfExtents, Quat rotation, float maxDistance,
                                           QueryFilter filter) {
    const physics::Pose start{path.origin, rotation};
    if (!CanCast(path, maxDistance) || !physics::Accept(IsFinite(halfExtents) && start.IsFinite(), "box to sweep"))
        return {};
    world->Sync();
    return world->shapes.BoxCast(glm::abs(halfExtents), start, Normalized(path.direction),
                                 std::min(maxDistance, longestQuery), filter);
}

} // namespace engine
