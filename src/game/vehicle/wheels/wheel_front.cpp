/*
 * Poses the view, rim, tyre and hub of a wheel on swinging arms. The collider's position goes
 * through the arc to give a local position, which the view takes at once at the start and eases
 * towards in later frames. The hub copies the view's position, so the view has to move first.
 */
#include "game/vehicle/wheels/wheel_front.h"

#include "game/vehicle/wheels/rim_settings.h"
#include "game/vehicle/wheels/tire_settings.h"

namespace game {
namespace {

constexpr float viewEasing = 0.3f; ///< the share of the way that the view goes in a frame

} // namespace

void WheelFront::Start() {
    UpdateWheelCollidersPos();
    FixedUpdatePositionCalculations();
    UpdateGroundHits();
    wheelView->SetLocalPosition(localPosition);
    SetPositionsToWheelViewAndWheelHub();
}

void WheelFront::OnFixedUpdate() {
    if (radiusChanger)
        radiusChanger->TryChangeWheelColliderRadius();
}

void WheelFront::FixedUpdatePositionCalculations() {
    localPosition = arcMove.GetPositionLateUpdate(*wheelCollider, position);
}

void WheelFront::LateUpdatePositionCalculations() {
    FixedUpdatePositionCalculations();
    // If the target stands still, a view 10 cm away is 7 cm away after one frame and 4.9 cm after
    // two.
    wheelView->SetLocalPosition(Lerp(wheelView->LocalPosition(), localPosition, viewEasing));
}

void WheelFront::SetPositionsToWheelViewAndWheelHub() {
    const Quat steered = side == WheelSide::LEFT ? glm::inverse(hubAngle) : hubAngle;
    // The spin is applied first, about the wheel's own axle, and the result is then steered.
    const Quat spun = steered * AngleAxis(currentRotateAngle, axis::right);
    if (const Ref<RimSettings> rim = tuning->rimSettings) {
        rim->spinnerRotator->SetLocalRotation(steered);
        rim->rimModelRotator->SetLocalRotation(spun);
    }
    if (tuning->tireSettings)
        tuning->tireSettings->GetNode().SetLocalRotation(spun);
    if (wheelHub) {
        wheelHub->SetLocalPosition(wheelView->LocalPosition());
        wheelHub->SetLocalRotation(hubAngle);
    }
}

} // namespace game
