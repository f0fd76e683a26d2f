/*
 * Keeps nodes turned to suit a camera, frame by frame: text takes on the camera's own direction,
 * upright objects swing towards it, and quads stay square to its view. Each leaves its node alone
 * while it has no camera.
 */
#include "game/world/decor/camera_facing.h"

#include "engine/async/time.h"
#include "engine/scene/node.h"

namespace game {

void TextOverObjectLookOnCamera::LateUpdate() {
    if (cameraToLookAt)
        GetNode().SetRotation(LookRotation(cameraToLookAt->GetNode().Forward()));
}

void RotateObjectToCameraYAxis::Update() {
    constexpr float rotationSpeed = 14;
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const Vec3 toCamera = ProjectOnPlane(camera->GetNode().Position() - GetNode().Position(), axis::up);
    // A camera straight above or below leaves no level direction to look in, so the node keeps its
    // rotation. Otherwise it covers a share of the remaining turn, about 0.23 at 60 frames a
    // second.
    if (LengthSquared(toCamera) >= 1e-10f)
        GetNode().SetRotation(Slerp(GetNode().Rotation(), LookRotation(toCamera), Time::Delta() * rotationSpeed));
}

void BillboardQuad::Awake() {
    if (!referenceCamera)
        referenceCamera = Camera::Main();
}

void BillboardQuad::Update() {
    using namespace engine::axis;
    // Indexed by the Axis enum, so both must keep the same order.
    constexpr Vec3 tops[] = {up, down, left, right, forward, back};
    if (!referenceCamera)
        return;
    const Quat view = referenceCamera->GetNode().Rotation();
    GetNode().SetRotation(LookRotation(view * (reverseFace ? forward : back), view * tops[static_cast<int>(axis)]));
}

} // namespace game
