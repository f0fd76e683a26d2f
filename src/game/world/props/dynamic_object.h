#pragma once

#include "engine/physics/contact_listeners.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "game/world/audio/sfx_scriptable.h"

namespace game {

/// What the props have in common that a car knocks over, or to pieces, without losing its speed.
class KnockOverProp : public Component, public CollisionListener {
public:
    /// In joules.
    static float KineticEnergy(const Rigidbody& body) { return body.Mass() * 0.5f * LengthSquared(body.Velocity()); }

    virtual void Hit(Vec3 hitVector, float impulse);
    void SetAsMovable();

    float fallForce = 20; ///< the kinetic energy that it withstands
    Ref<Rigidbody> rb;
    Ref<Collider> collider;
    bool isHitted = false;
    bool destroyAfterHit = false;         ///< once it has gone out of sight
    bool deleteRigidbodyAfterHit = false; ///< for one whose pieces fly in its place
    std::vector<Ref<Node>> objectsToDisable;
    std::vector<Ref<Node>> objectsToEnable;

protected:
    void StandFirm();

private:
    void OnCollisionEnter(const Collision& collision) override;
    Task<> DestroyOnceOutOfSight();
};

/// Falls without a sound. Its node has a body.
class DynamicObject final : public KnockOverProp {
public:
    void SetAsPillar();
    void SetObjectDynamicTag();
};

/// Falls or breaks with a sound.
class DynamicDestructionObject final : public KnockOverProp {
public:
    void Hit(Vec3 hitVector, float impulse) override;

    /// Sets it up to fall in one piece.
    void Pillar();
    /// Sets it up to break: parts with "static" in their name make way for those with "dynamic".
    void Destruction();
    void TryAddRigidbodyAndCollider();
    void SetObjectDynamicTag();

    std::optional<SFXScriptable> sfxScriptable;
};

} // namespace game
