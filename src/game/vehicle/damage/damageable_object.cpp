/*
 * Health of parts that can be worn down. Init, damage and restore all go through SetHealth, which
 * floors the value at zero, works out the share left and tells listeners; the movable kind adds a
 * tally of its shifts.
 */
#include "game/vehicle/damage/damageable_object.h"

namespace game {

void DamageableObject::InitDamageObject() {
    if (std::exchange(isInited, true))
        return;
    // Set before SetHealth, which divides by it.
    initHealth = std::max(health, 0.0f);
    SetHealth(health);
}

void DamageableObject::SetDamage(float damage) {
    if (IsDead() || damage <= 0)
        return;
    SetHealth(health - std::min(damage, maxDamage));
    // Listeners of onHealthChanged have already heard 0 by the time onDeath is raised.
    if (IsDead())
        DoDeath();
}

void DamageableObject::RestoreObject() {
    SetHealth(initHealth);
    onRestore.Raise();
}

void DamageableObject::SetHealth(float value) {
    health = std::max(value, 0.0f);
    healthPercent = initHealth > 0 ? Clamp01(health / initHealth) : 0;
    onHealthChanged.Raise(healthPercent);
}

void MovableDamageable::InitDamageObject() {
    // Asked before the base call, which sets the flag; a later init must not overwrite the first
    // position.
    if (!IsInited())
        initialPos = GetNode().LocalPosition();
    DamageableObject::InitDamageObject();
}

void MovableDamageable::RestoreObject() {
    GetNode().SetLocalPosition(GetNode().LocalPosition() - std::exchange(moved, {}));
    DamageableObject::RestoreObject();
}

void MovableDamageable::MoveObject(Vec3 offset) {
    moved += offset;
    GetNode().SetLocalPosition(GetNode().LocalPosition() + offset);
}

} // namespace game
