/*
 * Eases one layer towards its raised or lowered angles while MakeMove keeps being called, and
 * turns that motion into torque and rattling through the affector. MakeMove records the direction,
 * which GetMotionVector and Softening read afterwards, and Move leaves in lateRotate the pose that
 * Softening bounces to. On a remote car FixedUpdate measures nothing, and Update eases the node
 * towards targetRotation instead.
 */
#include "game/vehicle/bed/bed_frame.h"

#include "engine/async/time.h"
#include "engine/scene/node_tweens.h"
#include "game/vehicle/car/car_settings.h"

namespace game {
namespace {

constexpr float rattlingSpeed = 20; ///< degrees a second

} // namespace

void BedFrame::MakeMove(BedMoves move) {
    if (move != BedMoves::MOVE_UP && move != BedMoves::MOVE_DOWN)
        return;
    upDown = move == BedMoves::MOVE_UP ? UpOrDown::UP : UpOrDown::DOWN;
    if (const std::optional<Vec3> goal = GetMotionVector())
        Move(FromEuler(*goal));
}

void BedFrame::Softening() {
    if (upDown == UpOrDown::UP)
        SofteningUp(lateRotate);
    else if (upDown == UpOrDown::DOWN)
        SofteningDown(lateRotate);
}

void BedFrame::Settle(Quat endPos) {
    // Ends a bounce still in progress, so that two tweens do not drive the rotation at once.
    settling.Kill();
    settling = TweenLocalRotation(GetNode(), endPos, softeningDuration).SetEase(Ease::OutBounce);
}

std::optional<Vec3> BedFrame::GetMotionVector() const {
    if (upDown == UpOrDown::NONE)
        return {};
    const float angle = upDown == UpOrDown::UP ? upAngle : downAngle;
    switch (sideMovePivot) {
    case FrameSide::LEFT: return Vec3(defaultRotation.x, -angle, defaultRotation.z);
    case FrameSide::RIGHT: return Vec3(defaultRotation.x, angle, defaultRotation.z);
    case FrameSide::BACK: return Vec3(angle, defaultRotation.y, defaultRotation.z);
    default: return {};
    }
}

void BedFrame::Start() {
    remote = car && car->isRemotePlayer;
}

void BedFrame::FixedUpdate() {
    if (remote)
        return;
    const Quat rotation = GetNode().LocalRotation();
    velocity = Angle(std::exchange(prevLocalRotation, rotation), rotation) / Time::FixedDelta();
}

void BedFrame::Update() {
    if (remote)
        GetNode().SetLocalRotation(Lerp(GetNode().LocalRotation(), targetRotation, Time::Delta() * speedLifting));
}

void BedFrame::Move(Quat goal) {
    // Covers a share of the remaining way: at the default rate of 3, a frame of 0.02 s covers 6%
    // of it, so the layer slows as it nears the goal.
    targetRotation = Lerp(GetNode().LocalRotation(), goal, Time::Delta() * speedLifting);
    GetNode().SetLocalRotation(targetRotation);
    lateRotate = Lerp(targetRotation, goal, Time::Delta() * lateSofteningMultipler);

    const float lead = Angle(targetRotation, lateRotate);
    // The lead is a share of the way still to go and shrinks near the goal. With the default
    // border of 5, a rising layer qualifies once the lead is 5 degrees or less, a sinking one only
    // while it is 10 or more.
    canSpin = upDown == UpOrDown::UP ? lead <= magnitudeBorder : lead >= 2 * magnitudeBorder;
    if (!affector)
        return;
    affector->AffectRigidbody(affectVector * velocity);
    if (velocity > rattlingSpeed)
        affector->Shake();
}

} // namespace game
