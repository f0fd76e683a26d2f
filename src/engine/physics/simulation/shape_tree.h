#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/simulation/shape.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace engine::physics {

/// Finds shapes by where they are, and knows which layers meet.
class ShapeTree {
public:
    ShapeTree() { partners.fill(LayerMask::All()); }

    /// Adds the shape, or follows its bounds.
    void Update(Shape& shape);
    void Remove(Shape& shape);
    /// Worth calling after shapes were added; it does nothing unless they were many.
    void Rebalance();

    void SetLayersCollide(Layer a, Layer b, bool collide);
    LayerMask PartnersOf(Layer layer) const { return partners[static_cast<int>(layer)]; }
    bool CanMeet(const Shape& a, const Shape& b) const {
        return a.body != b.body && PartnersOf(a.layer).Contains(b.layer);
    }

    /// `visit` may not change the tree.
    void ForEachIn(const Bounds& bounds, const auto& visit) const {
        const auto overlaps = [&](const Bounds& other) { return bounds.Intersects(other); };
        Walk(tree.m_root, overlaps, visit);
    }

    std::optional<RaycastHit> Raycast(const Ray& ray, float reach, QueryFilter filter,
                                      const Body* ignored = nullptr) const;
    std::optional<RaycastHit> BoxCast(Vec3 halfExtents, const Pose& start, Vec3 direction, float reach,
                                      QueryFilter filter) const;
    /// The share of this step's travel that the body can make without sinking deep into something, or through it.
    float FreeFraction(const Body& body) const;

private:
    static void Walk(const btDbvtNode* node, const auto& accepts, const auto& visit) {
        if (!node || !accepts(Bounds{FromBullet(node->volume.Mins()), FromBullet(node->volume.Maxs())}))
            return;
        if (node->isinternal()) {
            Walk(node->childs[0], accepts, visit);
            Walk(node->childs[1], accepts, visit);
        } else if (Shape& shape = *static_cast<Shape*>(node->data); accepts(shape.bounds)) {
            visit(shape);
        }
    }

    btDbvt tree;
    int addedSinceRebalance = 0;
    std::array<LayerMask, layerCount> partners;
};

} // namespace engine::physics
