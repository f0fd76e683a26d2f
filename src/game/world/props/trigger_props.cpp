/*
 * Reactions of street props to something entering their trigger. Debris shares one handler, which
 * checks the speed, marks the prop as broken, schedules its removal and leaves the rest to the
 * virtual Break.
 */
#include "game/world/props/trigger_props.h"

#include "game/core/layers.h"

namespace game {

void ExplodeCityProp::OnTriggerEnter(Collider& other) {
    constexpr float secondsToDestroy = 5;
    if (other.GetNode().tag != tags::player)
        return;
    enableWhenPlayerEnter->SetActive(true);
    disableWhenPLayerEnter->SetActive(false);
    GetNode().Destroy(secondsToDestroy);
}

// An exit uncovers the jet even if another body still stands there; the next stay event covers it
// again.
void HydrantWater::SetCovered(bool covered) {
    if (disableWhenEnter)
        disableWhenEnter->SetActive(!covered);
    if (enableWhenEnter)
        enableWhenEnter->SetActive(covered);
}

void DebrisProp::OnTriggerEnter(Collider& other) {
    constexpr float breakingSpeed = 1; // m/s
    const Ref<Rigidbody> body = other.AttachedBody();
    if (broken || !body || glm::length(body->Velocity()) <= breakingSpeed)
        return;
    broken = true;
    if (autodestroy)
        Whole().Destroy(autodestroyTime);
    Break(body->Velocity());
}

void PhysicalCityProp::Break(Vec3 velocity) {
    GetNode().SetLayer(layers::cityDrop);
    propRigidbody->SetKinematic(false);
    propRigidbody->SetVelocity(velocity);
    // The impulse comes on top of the velocity just set and is divided by the mass: at 10 m/s a
    // prop of 2 kg leaves with 10 + 5 = 15 m/s.
    propRigidbody->AddForce(velocity, ForceMode::Impulse);
}

void PhysicsPropSpawner::Break(Vec3) {
    // Only the collider and the mesh go off; the node itself lives on until Whole() is destroyed.
    boxCol->SetEnabled(false);
    currentMesh->SetEnabled(false);
    SpawnPropCopy();
}

void PhysicsPropSpawner::SpawnPropCopy() {
    Node::Create(GetNode().name, Whole(), propTemplate).SetLayer(layers::cityDrop);
}

} // namespace game
