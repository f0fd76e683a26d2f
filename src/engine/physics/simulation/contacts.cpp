/*
 * Keeps a record of each pair of nearby shapes from step to step, and turns Bullet's contact
 * points into changes of velocity and calls to listeners. In a step, FindAround comes first: it
 * collides the pairs around a shape and marks them as examined. Solve then passes the marked pairs
 * that are not triggers to Bullet's solver, and Report calls the hooks, clears the marks and drops
 * the pairs that no longer last. Report must follow Solve, because the impulses that Solve leaves
 * in the points help to decide what touches.
 */
#include "engine/physics/simulation/contacts.h"

#include "engine/physics/contact_listeners.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

namespace engine::physics {
namespace {

constexpr float nearDistance = 0.02f;   ///< m within which contact points are kept
constexpr float touchDistance = 0.005f; ///< m within which they count as touching
constexpr float seamDepth = 0.04f;      ///< m that a shape may lie in a surface and still slide over its seams
constexpr float slowestBounce = 1;      ///< m/s
constexpr int poolSize = 256;           ///< pairs; any more come from the heap

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = poolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = poolSize;
    return info;
}

/// Keeps a shape that slides over a mesh from tripping on the edges between its triangles.
class SeamlessResult final : public btManifoldResult {
public:
    using btManifoldResult::btManifoldResult;

    // Bullet calls this for each point it finds while Collide runs. Against a mesh, the second
    // wrapper holds the single triangle being tested, and the normal may be replaced by that of
    // its face.
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        if (m_body1Wrap->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE)
            return btManifoldResult::addContactPoint(normal, point, distance);

        const btVector3* corners = static_cast<const btTriangleShape*>(m_body1Wrap->getCollisionShape())->m_vertices1;
        // The winding alone decides which way this points. Corners (0,0,0), (1,0,0) and (0,0,1)
        // give (0,-1,0), so both sides have to be tried below.
        btVector3 face =
            m_body1Wrap->getWorldTransform().getBasis() * btCross(corners[1] - corners[0], corners[2] - corners[0]);
        // The cross product is twice the triangle's area, so slivers below about 5e-7 square
        // metres yield no contact; normalizing them would give a meaningless direction.
        if (face.length2() < 1e-12f)
            return;
        face.normalize();

        // A limit of -0.5 admits normals up to 120 degrees away from the side. A box that slides
        // over a floor and meets a seam with normal (1,0,0) has a dot of 0 with (0,1,0); if it is
        // only 0.01 m deep, the floor's normal is used and the seam does not stop it.
        for (const btVector3& side : {face, -face}) {
            if (side.dot(normal) > -0.5f && DepthBelow(side, point) < seamDepth) {
                // Beside the triangle and not yet over it, there is nothing to stand on.
                if (distance < 0 || side.dot(normal) > 0.9f)
                    btManifoldResult::addContactPoint(side, point, distance);
                // Leaves even when the point was dropped, so that neither the other side nor
                // Bullet's sideways normal brings it back.
                return;
            }
        }
        // Reached when neither side qualifies, for example when the shape reaches 0.04 m or more
        // through the plane both ways. Bullet's own normal then stands.
        btManifoldResult::addContactPoint(normal, point, distance);
    }

private:
    /// How far the convex shape reaches through a plane.
    float DepthBelow(const btVector3& normal, const btVector3& point) const {
        const btTransform& pose = m_body0Wrap->getWorldTransform();
        const auto& convex = static_cast<const btConvexShape&>(*m_body0Wrap->getCollisionShape());
        // Multiplying a vector by the basis from the left applies the inverse rotation, which
        // brings the direction into the shape's space. The result is negative when the shape's
        // lowest point stays above the plane.
        return normal.dot(point - pose * convex.localGetSupportingVertex(-normal * pose.getBasis()));
    }
};

// Takes the average of both sides, with the default material for a collider that has none:
// frictions of 0.6 and 0.2 give 0.4.
PhysicsMaterial Blend(const Collider& a, const Collider& b) {
    static const PhysicsMaterial plain;
    const PhysicsMaterial& first = a.material ? *a.material : plain;
    const PhysicsMaterial& second = b.material ? *b.material : plain;
    const float friction = (first.friction + second.friction) / 2;
    const float bounciness = (first.bounciness + second.bounciness) / 2;
    // One test of the sum is enough, since a NaN or an infinity in either value makes the sum
    // non-finite too.
    if (!Accept(std::isfinite(friction + bounciness), "physics material"))
        return plain;
    return {{}, std::max(friction, 0.0f), Clamp01(bounciness)};
}

Ref<Rigidbody> OwnerOf(const Shape& shape) {
    return shape.body ? &shape.body->owner : nullptr;
}

/// Calls `hook` for each listener of `own`, for as long as both shapes are in the world.
template <class Listener>
void Tell(const Shape& own, const Shape& other, const auto& hook) {
    if (!own.collider)
        return;
    const Node& node = own.collider->GetNode();
    // The listeners are gathered before the first hook runs, because a hook may add or remove
    // components.
    std::vector<Ref<Listener>> listeners = node.GetComponents<Listener>();
    // A collider may sit on another node than its body, whose listeners are then told as well.
    // Without the comparison, listeners on a shared node would be told twice.
    if (own.body && &own.body->owner.GetNode() != &node)
        std::ranges::copy(own.body->owner.GetNode().GetComponents<Listener>(), std::back_inserter(listeners));

    // Tested again before each call, since an earlier hook may have taken a shape out of the world
    // or disabled a listener.
    for (const Ref<Listener>& listener : listeners)
        if (own.collider && other.collider && listener && listener.template As<Component>()->IsActiveAndEnabled())
            Guarded([&] { hook(*listener); });
}

} // namespace

// What is remembered of two shapes between steps: Bullet's algorithm with its cached points, and
// what was last reported. It shares ownership of the shapes, so they stay valid after leaving the
// world, when only their collider becomes null.
struct Contacts::Pair {
    Pair(Shape& a, Shape& b, btDispatcher& dispatcher)
        : a(a.shared_from_this()), b(b.shared_from_this()), dispatcher(dispatcher) {}
    ~Pair() { ForgetPoints(); }

    // The algorithm owns the manifolds, so the pointers to them go first. Its memory belongs to
    // the dispatcher, hence the explicit destructor call instead of delete.
    void ForgetPoints() {
        manifolds.resize(0);
        if (algorithm) {
            algorithm->~btCollisionAlgorithm();
            dispatcher.freeCollisionAlgorithm(std::exchange(algorithm, nullptr));
        }
    }

    void ForEachPoint(const auto& visit) const {
        // Bullet may list the two bodies of a manifold in either order, so the visitor is told
        // whether `a` comes first.
        for (int i = 0; i < manifolds.size(); ++i)
            for (int j = 0; j < manifolds[i]->getNumContacts(); ++j)
                visit(manifolds[i]->getContactPoint(j), manifolds[i]->getBody0() == objectA);
    }

    bool HasPointWithin(float distance) const {
        bool found = false;
        ForEachPoint([&](const btManifoldPoint& point, bool) { found |= point.getDistance() <= distance; });
        return found;
    }

    /// With normals that point at `a`.
    std::vector<ContactPoint> TouchingPoints() const {
        std::vector<ContactPoint> points;
        // A point 0.01 m away is beyond the touching distance, but still counts if the solver
        // pushed on it. Bullet's normal points at the manifold's first body, so it is flipped when
        // that is not `a`.
        ForEachPoint([&](const btManifoldPoint& point, bool aIsFirst) {
            if (point.getDistance() <= touchDistance || point.getAppliedImpulse() > 0)
                points.push_back({FromBullet(point.getPositionWorldOnB()),
                                  FromBullet(point.m_normalWorldOnB) * (aIsFirst ? 1.0f : -1.0f)});
        });
        return points;
    }

    // A step without touching points calls no hook and only resets the state, so the next touch is
    // an enter again.
    void ReportCollision() {
        std::vector<ContactPoint> points = TouchingPoints();
        const bool touched = std::exchange(touching, !points.empty());
        if (!touching)
            return;
        const auto hook = touched ? &CollisionListener::OnCollisionStay : &CollisionListener::OnCollisionEnter;
        Collision collision{a->collider, b->collider, OwnerOf(*b), relativeVelocity, std::move(points)};
        const auto call = [&](CollisionListener& listener) { (listener.*hook)(collision); };
        Tell<CollisionListener>(*a, *b, call);

        // `b` gets the same contacts seen from the other side. A hook of `a` may have cleared a
        // collider by now, which Tell checks before it calls anything.
        collision = {b->collider, a->collider, OwnerOf(*a), -relativeVelocity, std::move(collision.contacts)};
        for (ContactPoint& contact : collision.contacts)
            contact.normal = -contact.normal;
        Tell<CollisionListener>(*b, *a, call);
    }

    void ReportOverlap(bool overlapping) {
        const bool overlapped = std::exchange(touching, overlapping);
        if (!overlapped && !overlapping)
            return;
        const auto hook = !overlapped   ? &TriggerListener::OnTriggerEnter
                          : overlapping ? &TriggerListener::OnTriggerStay
                                        : &TriggerListener::OnTriggerExit;
        // The collider is dereferenced inside the lambda, which runs only after Tell has found
        // both colliders present.
        Tell<TriggerListener>(*a, *b, [&](TriggerListener& listener) { (listener.*hook)(*b->collider); });
        Tell<TriggerListener>(*b, *a, [&](TriggerListener& listener) { (listener.*hook)(*a->collider); });
    }

    std::shared_ptr<Shape> a; ///< always convex
    std::shared_ptr<Shape> b;
    btDispatcher& dispatcher;
    btCollisionAlgorithm* algorithm = nullptr;
    const btCollisionObject* objectA = nullptr;
    btManifoldArray manifolds;
    Vec3 relativeVelocity;
    int revisions = 0;
    bool trigger = false;
    bool examined = false; ///< in this step
    bool touching = false; ///< as last reported
};

// The scenery body has no mass and stands in for each shape without a body, as the solver needs
// one on both sides.
Contacts::Contacts() : configuration(PoolSizes()), scenery(0, nullptr, nullptr) {
    dispatcher.setDispatcherFlags(0); // the same contact distance for shapes of every size
}

// Defined here because destroying the map needs the complete Pair. The pairs are declared after
// the dispatcher and so die before it, which their destructor relies on.
Contacts::~Contacts() = default;

void Contacts::FindAround(Shape& shape, const ShapeTree& tree) {
    if (!shape.leaf)
        return;
    tree.ForEachIn({shape.bounds.min - nearDistance, shape.bounds.max + nearDistance}, [&](Shape& other) {
        // Two shapes that are neither simulated nor triggers have nothing to solve or report. Two
        // that are both not convex are left out as well, since a pair needs a convex `a`.
        const bool matters = shape.trigger || other.trigger || shape.IsSimulated() || other.IsSimulated();
        if (matters && tree.CanMeet(shape, other) && (shape.IsConvex() || other.IsConvex()))
            Examine(shape, other);
    });
}

void Contacts::Examine(Shape& first, Shape& second) {
    const bool trigger = first.trigger || second.trigger;
    // The smaller id comes first, so shapes 7 and 3 share the entry (3, 7) whichever of them was
    // searched. The examined mark then spares them a second collision in the same step.
    std::unique_ptr<Pair>& pair = pairs[std::minmax(first.id, second.id)];
    // A new pair is also needed when `a` has been given geometry that is not convex, as
    // SeamlessResult casts it to a convex shape.
    if (!pair || pair->trigger != trigger || !pair->a->IsConvex()) {
        pair = first.IsConvex() ? std::make_unique<Pair>(first, second, dispatcher)
                                : std::make_unique<Pair>(second, first, dispatcher);
        pair->trigger = trigger;
        // What a body lay on while it slept is no new collision.
        pair->touching = !trigger && first.IsSettled() && second.IsSettled();
    }
    if (std::exchange(pair->examined, true))
        return;

    Collide(*pair);
    if (trigger || !pair->HasPointWithin(nearDistance))
        return;
    // Either body may be the mover. One that already has rest time behind it does not wake the
    // other.
    for (const auto [mover, sleeper] : {std::pair(first.body, second.body), std::pair(second.body, first.body)})
        if (mover && sleeper && mover->restTime == 0 && sleeper->asleep && !sleeper->settings.kinematic)
            sleeper->Wake();
}

void Contacts::Collide(Pair& pair) {
    const Shape& a = *pair.a;
    const Shape& b = *pair.b;
    // Revisions only grow, so a change of either shape changes the sum: 3 + 4 becomes 3 + 5.
    // Triggers start afresh each time, so that cached points cannot prolong an overlap.
    if (std::exchange(pair.revisions, a.revision + b.revision) != a.revision + b.revision || pair.trigger)
        pair.ForgetPoints();

    const btTransform poseA = ToBullet(a.pose);
    const btTransform poseB = ToBullet(b.pose);
    // The wrappers refer to the poses above, which must outlive them. They name the rigid body but
    // use the shape's own pose, so the manifolds lead the solver to the right body.
    const btCollisionObjectWrapper wrapA(nullptr, a.geometry.bullet.get(), &SolverBodyOf(a), poseA, -1, -1);
    const btCollisionObjectWrapper wrapB(nullptr, b.geometry.bullet.get(), &SolverBodyOf(b), poseB, -1, -1);
    if (!pair.algorithm)
        pair.algorithm = dispatcher.findAlgorithm(&wrapA, &wrapB, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    SeamlessResult result(&wrapA, &wrapB);
    pair.algorithm->processCollision(&wrapA, &wrapB, btDispatcherInfo(), &result);

    // Bullet appends to this array, so last step's pointers have to be cleared first.
    pair.manifolds.resize(0);
    pair.algorithm->getAllContactManifolds(pair.manifolds);
    pair.objectA = &SolverBodyOf(a);
    // Taken before Solve changes the velocities, so that listeners learn the speed of the impact.
    pair.relativeVelocity = b.Velocity() - a.Velocity();
}

void Contacts::Solve() {
    manifolds.clear();
    bodies.clear();
    int kinematicCount = 0;
    for (const auto& [ids, pair] : pairs) {
        if (!pair->examined || pair->trigger || !pair->HasPointWithin(nearDistance))
            continue;
        const PhysicsMaterial surface = Blend(*pair->a->collider, *pair->b->collider);
        // Written anew in each step, because points live on in the cache while materials may
        // change.
        pair->ForEachPoint([&](btManifoldPoint& point, bool) {
            point.m_combinedFriction = surface.friction;
            point.m_combinedRestitution = surface.bounciness;
        });
        for (int i = 0; i < pair->manifolds.size(); ++i)
            manifolds.push_back(pair->manifolds[i]);
        // The count rises at each visit. A kinematic body in two pairs may go from 0 to 2, but no
        // two bodies end up with the same number.
        for (Body* body : {pair->a->body, pair->b->body}) {
            if (body && body->IsSimulated())
                bodies.push_back(&body->rigid);
            else if (body)
                body->rigid.setWorldArrayIndex(kinematicCount++); // by which the solver tells them apart
        }
    }
    if (manifolds.empty())
        return;

    btContactSolverInfo info;
    info.m_timeStep = Time::FixedDelta();
    info.m_restitutionVelocityThreshold = slowestBounce;
    info.m_splitImpulsePenetrationThreshold = 0; // overlaps are undone without adding speed
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    solver.solveGroup(bodies.data(), static_cast<int>(bodies.size()), manifolds.data(),
                      static_cast<int>(manifolds.size()), nullptr, 0, info, nullptr, &dispatcher);
}

void Contacts::Report() {
    for (auto entry = pairs.begin(); entry != pairs.end();) {
        Pair& pair = *entry->second;
        const bool examined = std::exchange(pair.examined, false);
        // A trigger pair can go unexamined because neither shape was searched, and then its last
        // state holds, or because a search no longer found the other shape, which means that they
        // parted.
        const bool unmoved = !pair.a->searched && !pair.b->searched;
        const bool present = pair.a->collider && pair.b->collider;
        if (present && pair.trigger)
            pair.ReportOverlap(examined ? pair.HasPointWithin(0) : unmoved && pair.touching);
        else if (present && examined)
            pair.ReportCollision();

        // An exit has just reset `touching`, so that pair goes at once. If a hook removed a shape,
        // `present` is out of date and the pair may stay until the next report.
        const bool lasts = present && (examined || (pair.trigger && pair.touching));
        entry = lasts ? std::next(entry) : pairs.erase(entry);
    }
}

} // namespace engine::physics
