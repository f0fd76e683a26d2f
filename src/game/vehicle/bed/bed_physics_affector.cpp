/*
 * Turns a layer's motion into torque on the truck's body and, after Shake, jitters its own node
 * around the position it had at the start.
 */
#include "game/vehicle/bed/bed_physics_affector.h"

#include "engine/async/time.h"
#include "engine/base/random.h"

namespace game {

void BedPhysicsAffector::AffectRigidbody(Vec3 velocity) {
    affectedBody->AddRelativeTorque(Vec3(velocity.y - velocity.z, 0, -velocity.y - velocity.x) * forcePower, mode);
}

void BedPhysicsAffector::Update() {
    if (shakeDuration <= 0)
        return;
    // The countdown outruns the clock: with the defaults, 2 / 4 gives half a second of rattling.
    shakeDuration -= Time::Delta() * decreaseFactor;
    const auto any = [] { return Random::Shared().Range(-1.0f, 1.0f); };
    const Vec3 rattle = ClampLength(Vec3{any(), any(), any()}, 1) * shakeAmount;
    // The frame that uses up the time puts the node back exactly, so no offset is left behind.
    GetNode().SetLocalPosition(shakeDuration > 0 ? originalPos + rattle : originalPos);
}

} // namespace game
