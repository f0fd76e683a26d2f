#pragma once

#include "engine/physics/mesh_colliders.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/node.h"

namespace testing_support {

/// A box on four wheels, for trying out the physics. At rest its node is level with the ground.
struct PlainCar {
    static constexpr float restTarget = 0.55f;

    explicit PlainCar(engine::Vec3 position = {}, float mass = 1500) : node(engine::Node::Create("Car")) {
        node->SetPosition(position);
        node->AddComponent<engine::BoxCollider>(engine::Vec3(1.9f, 0.8f, 4.6f), engine::Vec3(0, 0.75f, 0));
        body = node->AddComponent<engine::Rigidbody>(mass);
        body->SetCenterOfMass({0, 0.5f, 0.1f});
        for (int i = 0; i < 4; ++i) {
            const engine::Vec3 mount(i % 2 ? 0.8f : -0.8f, 0.35f + 0.35f * (1 - restTarget), i < 2 ? 1.5f : -1.5f);
            wheels[i] = node->AddChild("Wheel", mount).AddComponent<engine::WheelCollider>();
            wheels[i]->suspensionSpring.targetPosition = restTarget;
        }
    }

    void SetAll(float engine::WheelSettings::* setting, float value) const {
        for (const engine::Ref<engine::WheelCollider>& wheel : wheels)
            (*wheel).*setting = value;
    }

    engine::Ref<engine::Node> node;
    engine::Ref<engine::Rigidbody> body;
    std::array<engine::Ref<engine::WheelCollider>, 4> wheels; ///< front left, front right, rear left, rear right
};

/// A level square around the origin, of two triangles to a cell.
inline engine::CollisionMesh FlatMesh(uint32_t cells, float cellSize) {
    std::vector<engine::Vec3> positions;
    std::vector<uint32_t> indices;
    const uint32_t row = cells + 1;
    for (uint32_t i = 0; i < row * row; ++i) {
        positions.push_back((engine::Vec3(i % row, 0, i / row) - engine::Vec3(cells, 0, cells) / 2.0f) * cellSize);
        if (i % row < cells && i / row < cells)
            indices.insert(indices.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
    }
    return {std::move(positions), std::move(indices)};
}

} // namespace testing_support
