/*
 * Declares colliders for three simple solids. Each keeps its size as it was set, without the
 * node's scale, which comes in when `MakeGeometry` builds the shape.
 */
#pragma once

#include "engine/physics/collider.h"

namespace engine {

// Its size is the full length of each edge along the node's axes, not half of it.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {});

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);

private:
    physics::Geometry MakeGeometry(Vec3 scale) const override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<BoxCollider>(*this); }

    Vec3 size{1};
};

/// On a stretched node it stays round, and grows with the longest axis.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {});

    // As set, even if negative; the sign is dropped when the shape is built.
    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    physics::Geometry MakeGeometry(Vec3 scale) const override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<SphereCollider>(*this); }

    float radius = 0.5f;
};

/// Stands along the node's Y axis. Its height includes both caps.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {});

    float Radius() const { return radius; }
    float Height() const { return height; }
    // Takes both values or neither: if one is not finite, the old pair stays. Changing them
    // together avoids a rebuild for a half-changed capsule.
    void SetSize(float newRadius, float newHeight);

private:
    physics::Geometry MakeGeometry(Vec3 scale) const override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<CapsuleCollider>(*this); }

    float radius = 0.5f;
    float height = 2;
};

} // namespace engine
