#pragma once

#include "engine/physics/collider.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Triangles sorted for collision. Copies share them, and one may be made on any thread.
class CollisionMesh {
public:
    /// Three indices to a triangle. An error when an index is out of range or a position is not finite.
    CollisionMesh(std::vector<Vec3> positions, std::vector<uint32_t> indices);

    std::span<const Vec3> Positions() const;
    std::span<const uint32_t> Indices() const;

private:
    friend class MeshCollider;

    struct Data;
    std::shared_ptr<Data> data; ///< null when there are no triangles
};

/// Any surface, for scenery and kinematic bodies. It has no inside, and does not collide with another of its kind.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(CollisionMesh mesh) : mesh(std::move(mesh)) {}
    MeshCollider(std::vector<Vec3> positions, std::vector<uint32_t> indices)
        : mesh(std::move(positions), std::move(indices)) {}

    const CollisionMesh& Mesh() const { return mesh; }
    void SetMesh(CollisionMesh value) {
        mesh = std::move(value);
        GeometryChanged();
    }

private:
    physics::Geometry MakeGeometry(Vec3 scale) const override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<MeshCollider>(*this); }

    CollisionMesh mesh;
};

/// The smallest convex solid around some points, for bodies that move.
class ConvexCollider final : public Collider {
public:
    /// An error when there are no points or one is not finite.
    explicit ConvexCollider(const std::vector<Vec3>& points);

private:
    physics::Geometry MakeGeometry(Vec3 scale) const override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<ConvexCollider>(*this); }

    std::vector<Vec3> corners;
};

} // namespace engine
