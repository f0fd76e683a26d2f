#pragma once

#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Something on a car that can be worn down and mended: a wheel, the engine. Nothing in the streets hurts a car
/// yet, so health only falls when a caller says so; what reads it (a wheel's grip, whether the engine starts)
/// already obeys it.
class DamageableObject : public Component {
public:
    /// Takes the present health as full. Runs once; later calls do nothing.
    virtual void InitDamageObject();
    /// At most `maxDamage` at a time. Reaching zero is death, which happens once until a restore.
    virtual void SetDamage(float damage);
    /// Back to full health.
    virtual void RestoreObject();

    float Health() const { return health; }
    /// 1 at full health, 0 when dead.
    float HealthPercent() const { return healthPercent; }
    bool IsDead() const { return health <= 0; }
    bool IsInited() const { return isInited; }

    float health = 100;
    float maxDamage = infinity; ///< the most that one blow takes

    Event<float> onHealthChanged; ///< with the share left
    Event<> onDeath;
    Event<> onRestore;

protected:
    virtual void DoDeath() { onDeath.Raise(); }

    float InitHealth() const { return initHealth; }

private:
    void SetHealth(float value);

    bool isInited = false;
    float initHealth = 100;
    float healthPercent = 1;
};

/// Damage that knocks it out of place; a restore takes back what the damage moved, and only that, so that a rig
/// that has moved it meanwhile keeps its own change.
class MovableDamageable : public DamageableObject {
public:
    void InitDamageObject() override;
    void RestoreObject() override;
    /// Shifts it, in its parent's space, from where it is now.
    virtual void MoveObject(Vec3 offset);

    /// Where it stood when its health was first taken.
    Vec3 InitialPos() const { return initialPos; }

private:
    Vec3 initialPos;
    Vec3 moved; ///< by damage, since the last restore
};

} // namespace game
