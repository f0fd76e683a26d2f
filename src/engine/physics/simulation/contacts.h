#pragma once

#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/shape_tree.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <map>

namespace engine::physics {

/// The pairs of shapes that are near each other: finds where they touch, pushes them apart and tells the listeners.
class Contacts {
public:
    Contacts();
    ~Contacts();

    /// Looks at what is around a shape that may have moved. A sleeping body that it disturbs wakes.
    void FindAround(Shape& shape, const ShapeTree& tree);
    /// Changes the velocities of the bodies that touch something.
    void Solve();
    /// Calls the hooks, which may change the scene in any way, and forgets the pairs that have parted.
    void Report();

private:
    struct Pair;

    void Examine(Shape& first, Shape& second);
    void Collide(Pair& pair);
    btRigidBody& SolverBodyOf(const Shape& shape) { return shape.body ? shape.body->rigid : scenery; }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btSequentialImpulseConstraintSolver solver;
    btRigidBody scenery;

    std::map<std::pair<uint64_t, uint64_t>, std::unique_ptr<Pair>> pairs; ///< by the ids of their shapes
    // Filled anew in each step, and kept for their memory.
    std::vector<btPersistentManifold*> manifolds;
    std::vector<btCollisionObject*> bodies;
};

} // namespace engine::physics
