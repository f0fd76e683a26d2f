/*
 * Pulls a car back to a fixed point once per physics step, in a loop that ends after a stop or
 * when the car is gone.
 */
#include "game/vehicle/car/vehicle_magnetic_position_holder.h"

#include "engine/async/waits.h"
#include "engine/physics/rigidbody.h"

namespace game {

void VehicleMagneticPositionHolder::StartMagnetize() {
    isStarted = true;
    // A restart before the old loop has noticed the stop just lets that loop carry on.
    if (!std::exchange(isPulling, true))
        Magnetize();
}

Task<> VehicleMagneticPositionHolder::Magnetize() {
    constexpr float returnForce = 1500;             // newtons
    constexpr float maxCarDeviationDistance = 0.1f; // metres
    while (isStarted && vehicle) {
        const Vec3 toTarget = targetPos - vehicle->GetNode().Position();
        // The pull is equally strong at 0.2 and at 5 metres. Within 0.1 there is none, which also
        // keeps a zero vector from being normalized.
        if (glm::length(toTarget) > maxCarDeviationDistance)
            vehicle->carRigidbody->AddForce(Normalized(toTarget) * returnForce);
        co_await NextPhysicsStep();
    }
    isPulling = false;
}

} // namespace game
