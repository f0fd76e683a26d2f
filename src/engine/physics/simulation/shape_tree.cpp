/*
 * Keeps shapes in a Bullet bounding volume tree and answers ray casts, box casts and how far a
 * fast body can travel in a step. A query walks the tree with a cheap box test and runs a precise
 * one on the shapes that pass. The casts shorten their reach at each hit, which prunes the rest of
 * the walk and makes the last hit the nearest. Leaves point at shapes without owning them, so a
 * shape has to be removed before it is destroyed.
 */
#include "engine/physics/simulation/shape_tree.h"

#include "engine/physics/simulation/body.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace engine::physics {
namespace {

constexpr float leafSlack = 0.3f;  ///< m that a shape can move before the tree has to change
constexpr float coreDepth = 0.06f; ///< m that a fast body may sink in, so that the next step finds a contact
constexpr float safeTravel = 0.1f; ///< m in a step that contacts alone can deal with

/// The part of a ray that lies within a box.
struct Crossing {
    float entry = -infinity;
    float exit = infinity;
    int entryAxis = 0;

    // A negative entry is allowed and means that the ray starts inside; a box wholly behind the
    // origin fails on its exit.
    bool IsWithin(float reach) const { return entry <= exit && exit >= 0 && entry <= reach; }
};

// Cuts the ray down to its stretch between the two planes of each axis in turn. From the origin
// along x, a box from 2 to 3 gives entry 2, exit 3 and entry axis 0.
Crossing Cross(const Ray& ray, const Bounds& box, Vec3 padding = {}) {
    Crossing crossing;
    for (int i = 0; i < 3; ++i) {
        const float low = box.min[i] - padding[i] - ray.origin[i];
        const float high = box.max[i] + padding[i] - ray.origin[i];
        if (ray.direction[i] == 0) {
            // A ray parallel to these planes would divide by zero. It either misses, shown by an
            // entry after the exit that fails for every reach, or is not limited by this axis.
            if (low > 0 || high < 0)
                return {infinity, -infinity};
            continue;
        }
        // Sorting the two handles rays that run in the negative direction and meet the high plane
        // first.
        const auto [entry, exit] = std::minmax({low / ray.direction[i], high / ray.direction[i]});
        crossing.exit = std::min(crossing.exit, exit);
        // The box is entered only once the ray is between the planes of every axis, so the latest
        // entry names the face that is hit.
        if (entry > crossing.entry) {
            crossing.entry = entry;
            crossing.entryAxis = i;
        }
    }
    return crossing;
}

bool Passes(const Shape& shape, QueryFilter filter) {
    return filter.layers.Contains(shape.layer) && (filter.triggers || !shape.trigger);
}

/// Bullet's queries want an object to name in their results. They never read or change it.
btCollisionObject* Nobody() {
    static btCollisionObject object;
    return &object;
}

// Exact, unlike the general search, whose error on a large floor would make a parked car creep.
std::optional<RaycastHit> RaycastBox(const Shape& shape, const Ray& ray, float reach) {
    const Quat unturn = glm::conjugate(shape.pose.rotation);
    // In the box's own space its faces lie along the axes, so the simple crossing test gives the
    // exact distance.
    const Ray local{unturn * (ray.origin - shape.pose.position), unturn * ray.direction};
    const Vec3 half = FromBullet(static_cast<const btBoxShape&>(*shape.geometry.bullet).getHalfExtentsWithMargin());
    const Crossing crossing = Cross(local, {-half, half});
    // A ray that starts inside the box hits nothing.
    if (!crossing.IsWithin(reach) || crossing.entry < 0)
        return {};
    Vec3 normal;
    // The face that was hit looks back along the ray: travel towards +x gives the normal -x.
    normal[crossing.entryAxis] = -Sign(local.direction[crossing.entryAxis]);
    return RaycastHit{shape.collider, ray.At(crossing.entry), shape.pose.rotation * normal, crossing.entry};
}

/// The nearest hit, and the triangle that it is on when the shape is a mesh.
struct ClosestTriangle final : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Has to come before the base call, which lowers the closest fraction to this very hit.
        if (result.m_hitFraction < m_closestHitFraction)
            triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    int triangle = -1;
};

std::optional<RaycastHit> RaycastShape(const Shape& shape, const Ray& ray, float reach) {
    if (shape.geometry.bullet->getShapeType() == BOX_SHAPE_PROXYTYPE)
        return RaycastBox(shape, ray, reach);

    // The search is only as precise as the ray is short.
    const Crossing crossing = Cross(ray, shape.bounds, Vec3(0.1f));
    // A ray through bounds from 500 to 501 m is searched from 499.9 to 501.1 m only, and a
    // fraction of 0.5 then maps back to 500.5 m. The walk has already found that the ray crosses
    // the bounds within reach, so the start does not pass the end.
    const float start = std::max(crossing.entry, 0.0f);
    const float end = std::min(crossing.exit, reach);
    const Pose from{ray.At(start), {}};
    const Pose to{ray.At(end), {}};
    ClosestTriangle result(ToBullet(from.position), ToBullet(to.position));
    btCollisionWorld::rayTestSingle(ToBullet(from), ToBullet(to), Nobody(), shape.geometry.bullet.get(),
                                    ToBullet(shape.pose), result);
    // A fraction of zero means that the stretch began inside the shape, which is no hit here
    // either.
    if (!result.hasHit() || result.m_closestHitFraction <= 0)
        return {};
    const float distance = Lerp(start, end, result.m_closestHitFraction);
    return RaycastHit{shape.collider, ray.At(distance), Normalized(FromBullet(result.m_hitNormalWorld)), distance,
                      result.triangle};
}

/// Keeps the earliest hit of a sweep among those that `counts(fraction, normal)`.
template <class Test>
struct SweepResult final : btCollisionWorld::ConvexResultCallback {
    explicit SweepResult(Test counts) : counts(counts) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        // Despite their names, both are in world space.
        const Vec3 normal = FromBullet(result.m_hitNormalLocal);
        // A refused hit must not lower the closest fraction, or it would hide a later one that
        // counts.
        if (result.m_hitFraction < m_closestHitFraction && counts(result.m_hitFraction, normal)) {
            m_closestHitFraction = result.m_hitFraction;
            // The callback does not know the collider or the length of the sweep, so Sweep fills
            // in both afterwards.
            hit = RaycastHit{{}, FromBullet(result.m_hitPointLocal), normal};
        }
        return m_closestHitFraction;
    }

    Test counts;
    std::optional<RaycastHit> hit;
};

std::optional<RaycastHit> Sweep(const btConvexShape& moving, const Pose& start, Vec3 travel, const Shape& target,
                                auto counts) {
    SweepResult result(counts);
    btCollisionWorld::objectQuerySingle(&moving, ToBullet(start),
                                        ToBullet(Pose{start.position + travel, start.rotation}), Nobody(),
                                        target.geometry.bullet.get(), ToBullet(target.pose), result, 0);
    if (result.hit) {
        result.hit->collider = target.collider;
        // The fraction is a share of the travel: 0.25 of 4 m is 1 m.
        result.hit->distance = result.m_closestHitFraction * glm::length(travel);
    }
    return result.hit;
}

/// A convex shape less its outer layer, which can be swept along a surface that the shape itself scrapes.
class Core final : public btConvexInternalShape {
public:
    // Refers to the shape's geometry instead of copying it, so it may not outlive the shape.
    explicit Core(const Shape& shape) : whole(static_cast<const btConvexShape&>(*shape.geometry.bullet)) {
        const Bounds box = shape.LocalBounds();
        middle = ToBullet(box.Center());
        // Worked out for each axis: an extent of 0.5 is scaled by 0.88, while one of 0.05 would
        // come to -0.2 and is held at 0.3, so that thin shapes keep some body.
        shrink = ToBullet(glm::max(1.0f - coreDepth / box.Extents(), 0.3f));
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = 0.005f;
    }

private:
    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        // The direction is scaled as well as the result, because the farthest point of a scaled
        // shape is the scaled farthest point of the original in the scaled direction.
        return middle + shrink * (whole.localGetSupportingVertex(shrink * direction) - middle);
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override {
        for (int i = 0; i < count; ++i)
            vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void calculateLocalInertia(btScalar mass, btVector3& inertia) const override {
        whole.calculateLocalInertia(mass, inertia);
    }
    const char* getName() const override { return "Core"; }

    const btConvexShape& whole;
    btVector3 middle;
    btVector3 shrink;
};

} // namespace

void ShapeTree::Update(Shape& shape) {
    // A shape with empty bounds has no leaf, so the queries and Contacts::FindAround pass it by.
    if (shape.bounds.IsEmpty())
        return Remove(shape);
    btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(shape.bounds.min), ToBullet(shape.bounds.max));
    if (shape.leaf) {
        // The stored box gets slack when it is replaced, and a shape that stays within it leaves
        // the tree alone. Walk therefore tests the shape's own bounds as well.
        tree.update(shape.leaf, volume, leafSlack);
    } else {
        shape.leaf = tree.insert(volume, &shape);
        ++addedSinceRebalance;
    }
}

void ShapeTree::Remove(Shape& shape) {
    // Clearing the leaf makes a second removal harmless and lets Update insert the shape again.
    if (shape.leaf)
        tree.remove(std::exchange(shape.leaf, nullptr));
}

void ShapeTree::Rebalance() {
    // Waits for 64 additions or a quarter of the leaves, whichever is more: 100 leaves need 64,
    // 1000 need 250.
    if (addedSinceRebalance < std::max(64, tree.m_leaves / 4))
        return;
    tree.optimizeTopDown(4);
    addedSinceRebalance = 0;
}

void ShapeTree::SetLayersCollide(Layer a, Layer b, bool collide) {
    // Both directions are written because CanMeet looks only at the partners of its first shape.
    partners[static_cast<int>(a)] = PartnersOf(a).With(b, collide);
    partners[static_cast<int>(b)] = PartnersOf(b).With(a, collide);
}

std::optional<RaycastHit> ShapeTree::Raycast(const Ray& ray, float reach, QueryFilter filter,
                                             const Body* ignored) const {
    std::optional<RaycastHit> nearest;
    // Holds `reach` by reference, so each hit also narrows the search of the branches still to
    // come. The direction must have unit length for reach and distances to be in metres.
    const auto onRay = [&](const Bounds& bounds) { return Cross(ray, bounds).IsWithin(reach); };
    Walk(tree.m_root, onRay, [&](const Shape& shape) {
        // The null test matters: scenery has a null body, and would otherwise be ignored whenever
        // no body is given.
        if (!Passes(shape, filter) || (ignored && shape.body == ignored))
            return;
        if (const std::optional<RaycastHit> hit = RaycastShape(shape, ray, reach)) {
            nearest = hit;
            reach = hit->distance;
        }
    });
    return nearest;
}

std::optional<RaycastHit> ShapeTree::BoxCast(Vec3 halfExtents, const Pose& start, Vec3 direction, float reach,
                                             QueryFilter filter) const {
    const btBoxShape box(ToBullet(glm::max(halfExtents, 0.001f)));
    const Ray path{start.position, direction};
    // Half the box's diagonal covers it however it is turned: half extents of (1,2,2) give 3.
    const Vec3 padding(glm::length(halfExtents));
    const auto onPath = [&](const Bounds& bounds) { return Cross(path, bounds, padding).IsWithin(reach); };
    // A fraction of zero is a shape that the box already overlaps at the start, which does not
    // count.
    const auto afterStart = [](float fraction, Vec3) { return fraction > 0; };

    std::optional<RaycastHit> nearest;
    Walk(tree.m_root, onPath, [&](const Shape& shape) {
        if (!Passes(shape, filter))
            return;
        // Ends the sweep where the box has surely passed the shape, since nothing beyond can be
        // hit.
        const float length = std::min(reach, Cross(path, shape.bounds, padding).exit);
        if (const std::optional<RaycastHit> hit = Sweep(box, start, direction * length, shape, afterStart)) {
            nearest = hit;
            reach = hit->distance;
        }
    });
    return nearest;
}

float ShapeTree::FreeFraction(const Body& body) const {
    const Vec3 travel = body.Velocity() * Time::FixedDelta();
    float free = 1;
    // With a step of 0.02 s, this lets everything slower than 5 m/s travel freely.
    if (!body.IsSimulated() || glm::length(travel) < safeTravel)
        return free;

    for (const Shape* shape : body.shapes) {
        if (shape->trigger || !shape->IsConvex())
            continue;
        Bounds swept = shape->bounds;
        swept.Encapsulate({swept.min + travel, swept.max + travel});
        ForEachIn(swept, [&](const Shape& other) {
            // The other shape is treated as standing still and its movement is taken off the
            // travel, so two bodies flying side by side do not hold each other back.
            const Vec3 closing = travel - other.Velocity() * Time::FixedDelta();
            if (other.trigger || !CanMeet(*shape, other) || glm::length(closing) < safeTravel)
                return;
            // Only the part of the movement that goes into the surface counts. Moving by
            // (1,-0.05,0) over a floor with normal (0,1,0) gives 0.05, which is left to the
            // contacts.
            const auto isHeadOn = [&](float, Vec3 normal) { return -glm::dot(closing, normal) > safeTravel; };
            // The core lies inside the real shape, so the body stops a little way into the
            // obstacle instead of short of it.
            if (const std::optional<RaycastHit> hit = Sweep(Core(*shape), shape->pose, closing, other, isHeadOn))
                free = std::min(free, hit->distance / glm::length(closing));
        });
    }
    return free;
}

} // namespace engine::physics
