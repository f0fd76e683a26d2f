/*
 * Holds what any vehicle needs whatever drives it: its motion seen from its own axes, its size,
 * visibility and reset. `Awake` finds the body, measures the meshes and builds the trigger for AI
 * detection from the result. Each fixed step then refreshes speed, slide angle and ground contact,
 * and derived controllers must run it before their own work, since they build on these values.
 */
#include "game/vehicle/controller/vehicle_controller.h"

#include "engine/base/text/text.h"
#include "engine/physics/physics.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "game/core/layers.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

constexpr float kmhPerMetreASecond = 3.6f;
constexpr float mphPerMetreASecond = 2.236936f;
constexpr double visibilityInterval = 0.5; ///< seconds
constexpr float scrapingSpeed = 5;         ///< m/s against another body
constexpr float resetLift = 2;             ///< metres

bool IsColliderShape(const Node& node) {
    const std::string name = ToLower(node.name);
    return name == "colis" || name == "collider" || name == "collission" || name == "collision";
}

} // namespace

float VehicleController::SpeedInHour() const {
    return currentSpeed * (measurementSystem == EnumMeasurementSystem::KM ? kmhPerMetreASecond : mphPerMetreASecond);
}

int VehicleController::VehicleDirection() const {
    if (currentSpeed < 1)
        return 0;
    return std::abs(velocityAngle) < 90 ? 1 : -1;
}

bool VehicleController::VehicleIsVisible() {
    // The answer is kept for half a second, so frequent callers do not search the views each time.
    if (!lastCheckVisibleTime || Time::Now() - *lastCheckVisibleTime >= visibilityInterval) {
        lastCheckVisibleTime = Time::Now();
        isVisible = std::ranges::any_of(baseViews, [](const auto& view) { return view && view->IsVisible(); });
    }
    return isVisible;
}

bool VehicleController::IsScraping(const Collision& collision) const {
    // A hit on something without a body needs only the car's own speed. Two vehicles side by side
    // at nearly equal velocity do not scrape, however fast they go.
    return currentSpeed >= 1 &&
           (!collision.otherBody || glm::distance(rb->Velocity(), collision.otherBody->Velocity()) > scrapingSpeed);
}

void VehicleController::ResetVehicle() {
    BeforeResetVehicleAction.Raise();
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
    // Only the heading is kept, so a car on its roof comes back upright, two metres up. Speed and
    // spin are cleared before, or it would go on moving from the new place.
    GetNode().SetPose(rb->Position() + axis::up * resetLift, AngleAxis(ToEuler(rb->Rotation()).y, axis::up));
    AfterResetVehicleAction.Raise();
}

void VehicleController::Awake() {
    rb = GetNode().GetComponent<Rigidbody>();
    if (com)
        rb->SetCenterOfMass(com->LocalPosition());
    MeasureBody();
    AddDetectionBox();
}

void VehicleController::FixedUpdate() {
    const Vec3 velocity = GetNode().InverseTransformDirection(rb->Velocity());
    const Vec3 flat(velocity.x, 0, velocity.z);
    currentSpeed = velocity.z;
    // Has to be saved before the new angle replaces it, as steering uses the difference between
    // the two.
    prevVelocityAngle = velocityAngle;
    // Below 0.1 m/s (0.01 squared) the direction is mostly noise, so the angle is taken as zero.
    velocityAngle = LengthSquared(flat) > 0.01f ? SignedAngle(axis::forward, flat, axis::up) : 0;
    vehicleIsGrounded = std::ranges::any_of(wheels, [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); });
}

void VehicleController::MeasureBody() {
    // Boxes are brought into the vehicle's own axes, so its pose in the world does not change the
    // measured size.
    const Mat4 toOwnSpace = GetNode().InverseWorldMatrix();
    Ref<MeshRenderer> largest;
    float largestSize = 0;
    bounds = {};
    for (const Ref<MeshRenderer>& view : GetNode().GetComponentsInChildren<MeshRenderer>()) {
        if (!view->IsEnabled() || !view->mesh || IsColliderShape(view->GetNode()))
            continue;
        const Bounds box = view->mesh->LocalBounds().Transformed(toOwnSpace * view->GetNode().WorldMatrix());
        bounds.Encapsulate(box);
        // Squared diagonals are enough to find the largest mesh, without a square root.
        if (LengthSquared(box.Size()) > largestSize) {
            largestSize = LengthSquared(box.Size());
            largest = view;
        }
    }
    size = std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z});
    // Views that were assigned beforehand are kept; the largest mesh is only a fallback for the
    // visibility test.
    if (baseViews.empty() && largest)
        baseViews = {largest};
}

void VehicleController::AddDetectionBox() {
    // Against the streets' meshes a moving trigger would cost more than the rest of the car.
    for (int layer = 0; layer < layerCount; ++layer)
        Physics::Get().SetLayersCollide(layers::aiDetection, Layer(layer), Layer(layer) == layers::car);

    Node::Create("Collider for AI detection", GetNode(), [&](Node& node) {
        // The box uses `bounds`, so `MeasureBody` must have run. Each call adds another child
        // node, so call this once for a vehicle.
        node.SetLayer(layers::aiDetection);
        node.AddComponent<BoxCollider>(bounds.Size(), bounds.Center()).SetTrigger(true);
    });
}

} // namespace game
