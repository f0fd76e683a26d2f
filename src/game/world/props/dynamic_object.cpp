/*
 * Lets props be knocked over or broken by a body that runs into them. A setup method readies the
 * node's body, its collider and the lists of parts to swap. A contact with enough kinetic energy
 * then reaches the virtual Hit, which frees the body, pushes it and swaps the parts. If asked to,
 * Hit also starts a routine that destroys the node when nobody sees it. Setup has to come first,
 * because Hit uses rb without a check.
 */
#include "game/world/props/dynamic_object.h"

#include "engine/async/waits.h"
#include "engine/base/text/text.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "game/core/layers.h"

namespace game {
namespace {

constexpr float pillarMass = 25;
constexpr float movableMass = 10;

/// The node's own, or a new box around its mesh.
Collider& EnsureCollider(Node& node) {
    if (const Ref<Collider> own = node.GetComponent<Collider>())
        return *own;
    const Ref<MeshRenderer> renderer = node.GetComponent<MeshRenderer>();
    // With no mesh there is nothing to measure, so the box keeps its default size.
    if (!renderer || !renderer->mesh)
        return node.AddComponent<BoxCollider>();
    const Bounds& bounds = renderer->mesh->LocalBounds();
    return node.AddComponent<BoxCollider>(bounds.Size(), bounds.Center());
}

// Only the part's name is lowered, so the word must be given in lower case: "static" finds
// "Wall_Static_01", but "Static" would find nothing.
std::vector<Ref<Node>> PartsCalled(const Node& root, std::string_view word) {
    std::vector<Ref<Node>> parts = root.Subtree();
    std::erase_if(parts, [&](const Ref<Node>& part) { return ToLower(part->name).find(word) == std::string::npos; });
    return parts;
}

} // namespace

void KnockOverProp::OnCollisionEnter(const Collision& collision) {
    // The energy has to exceed fallForce: a 10 kg body at 2 m/s has 10 * 0.5 * 4 = 20 joules,
    // which a prop with the default of 20 still withstands. The isHitted test keeps later contacts
    // from hitting it again.
    if (isHitted || !collision.otherBody || KineticEnergy(*collision.otherBody) <= fallForce)
        return;
    // Replaces whatever velocity the contact left the striking body with, so the prop does not
    // slow it.
    collision.otherBody->SetVelocity(collision.relativeVelocity);
    Hit(collision.relativeVelocity, 2);
}

void KnockOverProp::Hit(Vec3 hitVector, float impulse) {
    isHitted = true;
    // This comes before the push, because a kinematic body does not respond to forces.
    rb->SetKinematic(false);
    rb->AddForce(hitVector * impulse, ForceMode::Impulse);
    rb->interpolate = true;
    // The body stays on the node but is frozen again, and the collider goes off so that the whole
    // prop does not block its own pieces.
    if (deleteRigidbodyAfterHit) {
        rb->SetKinematic(true);
        if (collider)
            collider->SetEnabled(false);
    }
    GetNode().SetLayer(Layer::IgnoreRaycast);
    if (destroyAfterHit)
        StartRoutine(DestroyOnceOutOfSight());
    for (const Ref<Node>& part : objectsToDisable)
        part->SetActive(false);
    for (const Ref<Node>& part : objectsToEnable)
        part->SetActive(true);
}

Task<> KnockOverProp::DestroyOnceOutOfSight() {
    constexpr double secondsBetweenLooks = 0.5;
    const auto isSeen = [this] {
        return std::ranges::any_of(GetNode().GetComponentsInChildren<Drawable>(),
                                   [](const Ref<Drawable>& part) { return part->IsVisible(); });
    };
    // A prop that falls unseen waits here until it has been on screen once; only then does the
    // second loop wait for it to leave. Looking twice a second means it can linger up to half a
    // second longer.
    while (!isSeen())
        co_await Delay(secondsBetweenLooks);
    while (isSeen())
        co_await Delay(secondsBetweenLooks);
    GetNode().Destroy();
}

void KnockOverProp::SetAsMovable() {
    GetNode().GetComponent<Rigidbody>()->SetMass(movableMass);
}

void KnockOverProp::StandFirm() {
    rb->SetKinematic(true);
    rb->SetMass(pillarMass);
    destroyAfterHit = true;
}

void DynamicObject::SetAsPillar() {
    rb = GetNode().GetComponent<Rigidbody>();
    StandFirm();
}

void DynamicObject::SetObjectDynamicTag() {
    GetNode().tag = tags::dynamicObject;
    GetNode().SetLayer(Layer::IgnoreRaycast);
}

void DynamicDestructionObject::Hit(Vec3 hitVector, float impulse) {
    if (sfxScriptable)
        sfxScriptable->Play(GetNode().Position());
    KnockOverProp::Hit(hitVector, impulse);
}

void DynamicDestructionObject::Pillar() {
    // Creates the body that StandFirm is about to use through rb.
    TryAddRigidbodyAndCollider();
    StandFirm();
    SetObjectDynamicTag();
}

void DynamicDestructionObject::Destruction() {
    Pillar();
    deleteRigidbodyAfterHit = true;
    objectsToDisable = PartsCalled(GetNode(), "static");
    objectsToEnable = PartsCalled(GetNode(), "dynamic");
    for (const Ref<Node>& piece : objectsToEnable) {
        // Pieces wait inactive, with body and collider already in place, so that Hit only has to
        // switch them on.
        piece->SetActive(false);
        piece->GetOrAddComponent<Rigidbody>();
        EnsureCollider(*piece);
    }
}

void DynamicDestructionObject::TryAddRigidbodyAndCollider() {
    rb = GetNode().GetOrAddComponent<Rigidbody>();
    collider = EnsureCollider(GetNode());
}

void DynamicDestructionObject::SetObjectDynamicTag() {
    GetNode().tag = tags::dynamicObject;
    GetNode().SetLayer(layers::ignoreCameraCollision);
    // Reaches direct children only; deeper nodes keep their layer.
    for (const Ref<Node>& child : GetNode().Children())
        child->SetLayer(layers::ignoreCameraCollision);
}

} // namespace game
