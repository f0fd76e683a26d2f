/*
 * Draws a see-through marker ball that can be created, hidden and destroyed while the game runs.
 * One object owns at most one ball, and calls that don't fit its present state only write to the
 * log.
 */
#include "game/vehicle/effects/runtime_gizmo_sphere.h"

#include "engine/base/log.h"
#include "engine/render/drawables/mesh_renderer.h"

namespace game {
namespace {

MeshData Ball() {
    constexpr uint32_t steps = 16;
    MeshData ball;
    for (uint32_t ring = 0; ring <= steps; ++ring) {
        for (uint32_t slice = 0; slice <= steps; ++slice) {
            const auto corner = static_cast<uint32_t>(ball.positions.size());
            // Ring tilts from pole to pole, slice turns about the vertical: ring 8 of 16 gives 90
            // degrees, which is the equator.
            ball.normals.push_back(FromEuler(Vec3(180 * ring, 360 * slice, 0) / float{steps}) * axis::up);
            // A radius of one half makes the node's scale equal to the diameter.
            ball.positions.push_back(ball.normals.back() / 2.0f);
            // Each ring has 17 corners, so corner + 17 is the same slice one ring on. The last
            // ring and slice only close the quads before them.
            if (ring < steps && slice < steps)
                ball.AddQuad(corner, corner + steps + 1, corner + steps + 2, corner + 1);
        }
    }
    return ball;
}

} // namespace

void RuntimeGizmoSphere::CreateInGame(Ref<Node> parent) {
    if (sphere)
        return LogInfo("<color=red>Can't create new sphere because it is already created</color>");
    sphere = Node::Create("Sphere", parent);
    sphere->SetLocalScale(Vec3(sphereRadius));
    const Material flat{.look = Look::Unlit, .color = sphereColor, .blend = Blend::Alpha, .alwaysOnTop = true};
    sphere->AddComponent<MeshRenderer>(std::make_shared<Mesh>(Ball()), flat.Copy());
}

void RuntimeGizmoSphere::DestroyInGame() {
    if (!sphere)
        return LogInfo("<color=red>Can't destroy sphere because it isn't created</color>");
    // Empties the reference first, so that a new sphere may be created straight away.
    std::exchange(sphere, nullptr)->Destroy();
}

void RuntimeGizmoSphere::SetActive(bool on) {
    if (!sphere)
        return LogInfo("<color=red>Can't set active sphere because it isn't created</color>");
    sphere->SetActive(on);
}

} // namespace game
