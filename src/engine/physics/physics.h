#pragma once

#include "engine/async/main_loop.h"
#include "engine/math/geometry.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

#include <optional>

namespace engine {

namespace physics {
class World;
}

/// Which colliders a ray or a sweep can meet.
struct QueryFilter {
    LayerMask layers = LayerMask::All().Without(Layer::IgnoreRaycast);
    bool triggers = true;
};

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    int triangle = -1; ///< of a mesh collider, counting from 0
};

/// Steps every `Rigidbody`, `Collider` and `WheelCollider`, and answers questions about where they are.
/// Queries see bodies at their true poses, with every change that was made before the call.
class Physics : public Singleton<Physics> {
public:
    static constexpr Vec3 gravity{0, -9.81f, 0}; ///< m/s²

    Physics();
    ~Physics();

    /// Layers that do not collide also raise no trigger hooks and carry no wheels. At first all collide.
    void SetLayersCollide(Layer a, Layer b, bool collide);

    /// The nearest hit. A collider that the ray starts inside is skipped; triangles are hit from both sides.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = infinity, QueryFilter filter = {});
    /// The first thing that a box meets as its centre moves along `path`. What it overlaps at the start is skipped.
    std::optional<RaycastHit> BoxCast(const Ray& path, Vec3 halfExtents, Quat rotation, float maxDistance = infinity,
                                      QueryFilter filter = {});

private:
    std::unique_ptr<physics::World> world;
    PhaseHook beginningStep;
    PhaseHook stepping;
    PhaseHook interpolating;
};

} // namespace engine
