/*
 * Keeps the physics world's shape for a collider in step with the component: enabling adds it,
 * disabling removes it, and changes of geometry or placement in between are passed on to the
 * world.
 */
#include "engine/physics/collider.h"

#include "engine/physics/simulation/world.h"

namespace engine {

using physics::World;

Collider::Collider() = default;

// The shape is not copied, so a copy has none until it is enabled.
Collider::Collider(const Collider& other)
    : Component(other), material(other.material), center(other.center), trigger(other.trigger) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
    if (std::exchange(trigger, value) != value)
        GeometryChanged();
}

void Collider::SetCenter(Vec3 value) {
    if (physics::Accept(IsFinite(value), "collider centre") && std::exchange(center, value) != value)
        GeometryChanged();
}

Ref<Rigidbody> Collider::AttachedBody() const {
    const physics::Body* body = physics::Body::Above(GetNode());
    return body ? &body->owner : nullptr;
}

Bounds Collider::WorldBounds() const {
    if (!shape)
        return {};
    World::Get().Sync();
    return shape->bounds;
}

void Collider::GeometryChanged() {
    if (!shape)
        return;
    shape->outdated = true;
    World::Get().Review(*shape);
}

void Collider::OnEnable() {
    WatchPlacement();
    shape = World::Get().AddShape(*this);
}

void Collider::OnDisable() {
    // The member is already null when Remove runs, while the temporary keeps the shape alive
    // during the call.
    if (shape)
        World::Get().Remove(*std::exchange(shape, nullptr));
}

void Collider::OnParentChanged() {
    OnPlacementChanged();
}

void Collider::OnPlacementChanged() {
    if (shape)
        World::Get().NodeMoved(*shape);
}

} // namespace engine
