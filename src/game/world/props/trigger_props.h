#pragma once

#include "engine/physics/contact_listeners.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Bursts when the player's car touches it.
class ExplodeCityProp final : public Component, public TriggerListener {
public:
    Ref<Node> enableWhenPlayerEnter;
    Ref<Node> disableWhenPLayerEnter;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// The jet of a broken hydrant, which is held down by whatever stands over it. In the end it takes the hydrant, its
/// parent, away.
class HydrantWater final : public Component, public TriggerListener {
public:
    Ref<Node> disableWhenEnter;
    Ref<Node> enableWhenEnter;
    float secondsToDestroy = 20;

private:
    void OnEnable() override { GetNode().Parent()->Destroy(secondsToDestroy); }
    void OnTriggerEnter(Collider&) override { SetCovered(true); }
    void OnTriggerStay(Collider&) override { SetCovered(true); }
    void OnTriggerExit(Collider&) override { SetCovered(false); }
    void SetCovered(bool covered);
};

/// What the props have in common that break, once, when a moving body enters their trigger.
class DebrisProp : public Component, public TriggerListener {
public:
    bool autodestroy = true;
    float autodestroyTime = 10; ///< seconds after it broke
    bool broken = false;
    Ref<Collider> boxCol; ///< the trigger

private:
    void OnTriggerEnter(Collider& other) override;
    virtual void Break(Vec3 velocity) = 0;
    /// What goes when its time is up.
    virtual Node& Whole() const { return GetNode(); }
};

/// Flies off.
class PhysicalCityProp final : public DebrisProp {
public:
    void GetRigidbody() { propRigidbody = GetNode().GetComponent<Rigidbody>(); }

    Ref<Rigidbody> propRigidbody; ///< kinematic until it breaks

private:
    void Break(Vec3 velocity) override;
};

/// Makes way for a loose copy of itself.
class PhysicsPropSpawner final : public DebrisProp {
public:
    void SpawnPropCopy();

    Node::Builder propTemplate;
    Ref<Component> currentMesh;
    bool hasParrent = true; ///< whether its parent stands for it

private:
    void Break(Vec3 velocity) override;
    Node& Whole() const override { return hasParrent ? *GetNode().Parent() : GetNode(); }
};

} // namespace game
