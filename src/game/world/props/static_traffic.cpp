/*
 * Puts a parked car on wheel colliders built from its wheel models, sets it down on the ground and
 * moves the models to follow the colliders. The colliders are made once, in the order of the
 * models, and that shared index is what pairs them later.
 */
#include "game/world/props/static_traffic.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/drawables/mesh_renderer.h"

namespace game {

void StaticTraffic::Start() {
    GetNode().GetComponent<Rigidbody>()->SetKinematic(false);
}

void StaticTraffic::CreateWheelCollidersIfNeeded() {
    if (!wheelColliders.empty())
        return;
    for (const Ref<Node>& model : wheelMeshes) {
        Node& node = GetNode().AddChild(fmt::format("WheelCollider_{}", wheelColliders.size()));
        node.SetPosition(model->Position());
        auto& wheel = node.AddComponent<WheelCollider>();
        if (const Ref<MeshRenderer> renderer = model->GetComponent<MeshRenderer>()) {
            // Half the height of the mesh in the world, scale included: a wheel 0.6 tall gets a
            // radius of 0.3.
            wheel.radius = renderer->WorldBounds().Extents().y;
            wheel.suspensionDistance = suspensionDistance;
        }
        wheelColliders.emplace_back(wheel);
    }
}

void StaticTraffic::PlaceCarNearGround() {
    CreateWheelCollidersIfNeeded();
    float lowest = infinity;
    for (const Ref<WheelCollider>& wheel : wheelColliders) {
        if (wheel)
            lowest = std::min(lowest, wheel->GetNode().Position().y - wheel->radius);
    }
    const auto ground = Physics::Get().Raycast({GetNode().Position(), axis::down});
    // With the lowest wheel's bottom at 1.2 and the ground at 1.0, the car moves by -0.2. Without
    // wheels, lowest is still infinite and the car stays put.
    if (ground && lowest != infinity)
        GetNode().SetPosition(GetNode().Position() + axis::up * (ground->point.y - lowest));
}

void StaticTraffic::UpdateWheelPositions() {
    for (size_t i = 0; i < std::min({size_t{4}, wheelColliders.size(), wheelMeshes.size()}); ++i) {
        const auto [position, rotation] = wheelColliders[i]->WorldPose();
        const bool isLeft = wheelColliders[i]->GetNode().LocalPosition().x < 0;
        // Wheels with a negative local x are turned half round about their own up axis, so one
        // model serves both sides.
        wheelMeshes[i]->SetPose(position, isLeft ? rotation * AngleAxis(180, axis::up) : rotation);
    }
}

} // namespace game
