/*
 * Turns its node once round by a tween, chains a second tween back to the starting angles and
 * raises onSpinCompleted when that one ends. A remote spinner eases towards targetRotation, while
 * a local one refreshes targetRotation from its node in Update.
 */
#include "game/vehicle/bed/bed_spinner.h"

#include "engine/async/time.h"
#include "engine/scene/node_tweens.h"

namespace game {

void BedSpinner::MoveToEnd() {
    TurnTo(startRotation).OnComplete([this] { onSpinCompleted.Raise(); });
}

void BedSpinner::Awake() {
    targetRotation = GetNode().LocalRotation();
    startRotation = GetNode().LocalEulerAngles();
}

void BedSpinner::Update() {
    if (remote)
        GetNode().SetLocalRotation(Lerp(GetNode().LocalRotation(), targetRotation, Time::Delta() * speedLifting));
    else
        targetRotation = GetNode().LocalRotation();
}

void BedSpinner::Spin(float degrees) {
    TurnTo({0, 0, degrees}).OnComplete([this] { MoveToEnd(); });
}

Tween BedSpinner::TurnTo(Vec3 angles) {
    // Drops the turn under way, so that a new spin takes over from the present angles.
    turning.Kill();
    return turning = TweenLocalEulerAngles(GetNode(), angles, speedRotation, Turn::Beyond360).SetSpeedBased();
}

} // namespace game
