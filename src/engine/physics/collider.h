#pragma once

#include "engine/math/geometry.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

#include <string>

namespace engine {

class Rigidbody;

namespace physics {
struct Geometry;
struct Shape;
} // namespace physics

/// A shape on a node, which it follows in pose, scale and layer. It is part of the nearest `Rigidbody` on that node
/// or above; with none it is scenery, which costs nothing while it stands still.
class Collider : public Component {
public:
    ~Collider() override;

    /// A trigger stops nothing and only reports overlaps, to a `TriggerListener`.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);
    /// In the node's space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);

    Ref<Rigidbody> AttachedBody() const;
    /// Empty while the collider is switched off.
    Bounds WorldBounds() const;

    std::shared_ptr<const PhysicsMaterial> material; ///< with none, a material's defaults hold

protected:
    Collider();
    Collider(const Collider& other);

    void GeometryChanged();

private:
    friend class Rigidbody;
    friend struct physics::Shape;

    /// About the centre. `scale` is negative on an axis that is mirrored.
    virtual physics::Geometry MakeGeometry(Vec3 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnPlacementChanged() override;

    std::shared_ptr<physics::Shape> shape; ///< while enabled
    Vec3 center;
    bool trigger = false;
};

} // namespace engine
