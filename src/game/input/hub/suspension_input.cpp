/*
 * Turns suspension input into wheel events for three kinds of movement: analogue lifts and blows
 * from a stick, fixed steps from on-screen switches, and hops. The gamepad path combines the stick
 * with modifier flags that Follow keeps up to date. Hops from keys and from the screen meet in
 * Hop, which splits an axle and a side into events for single wheels.
 */
#include "engine/async/time.h"
#include "engine/base/log.h"
#include "engine/base/text/enum_name.h"
#include "game/input/bravik_input_actions.h"
#include "game/input/hub/main_input_manager.h"

namespace game {
namespace {

void LogSwitch(SuspensionHandlerButton type, WheelSide side, bool isDown, bool isHop) {
    LogInfo("UISuspensionActionDown{}  {} {}", isHop ? "True" : "False", EnumName(type), EnumName(side));
    if (!isHop && type == SuspensionHandlerButton::BACK)
        LogInfo("{}", isDown ? " button OnBackBlow" : "button OnBackLift");
    else if (!isHop && type == SuspensionHandlerButton::FRONT)
        LogInfo("{}", isDown ? " button OnFrontBlow" : "button OnFrontLift");
}

} // namespace

void MainInputManager::ListenToSuspension() {
    const auto& dance = inputActions->DanceMode;
    // Unlike the Suspension set below, this one is switched on here.
    dance.Enable();
    dance.FrontBackWheelsJump.onPerformed.Subscribe(Bind(this, [this](const InputAction& action) {
        Dance(action.ReadFloat() > 0 ? DanceMoves::HOP_FRONT : DanceMoves::HOP_BACK);
    }));
    dance.SideWheelsJump.onPerformed.Subscribe(Bind(this, [this](const InputAction& action) {
        Dance(action.ReadFloat() > 0 ? DanceMoves::HOP_RIGHT : DanceMoves::HOP_LEFT);
    }));

    const auto& suspension = inputActions->Suspension;
    // The modifiers only set flags, which are read when the stick reports a value. Pressing a
    // modifier does not move anything by itself.
    suspension.LiftBlow.onPerformed.Subscribe(
        Bind(this, [this](const InputAction& action) { SetGamepadStickValue(action.ReadVec2().y); }));
    Follow(suspension.ActivateFrontLift, activateFrontLiftGamepad);
    Follow(suspension.ActivateLiftALLSuspension, gamepadLiftALLSuspensionModificator);
    Follow(suspension.ActivateLiftBackLeftSuspension, gamepadLiftLeftBackSuspensionModificator);
    Follow(suspension.ActivateLiftBackRightSuspension, gamepadLiftRightBackSuspensionModificator);
}

void MainInputManager::SetGamepadStickValue(float y) const {
    // This modifier covers both axles and returns, so that the others cannot move the same wheels
    // twice. Without it the rest add up: with both back modifiers held, a stick at 0.5 raises
    // OnBackLift for LEFT and again for RIGHT.
    if (gamepadLiftALLSuspensionModificator) {
        MoveFront(WheelSide::TWO, y);
        MoveBack(WheelSide::TWO, y);
        return;
    }
    if (gamepadLiftLeftBackSuspensionModificator)
        MoveBack(WheelSide::LEFT, y);
    if (gamepadLiftRightBackSuspensionModificator)
        MoveBack(WheelSide::RIGHT, y);
    if (activateFrontLiftGamepad)
        MoveFront(WheelSide::TWO, y);
}

// The log guard stores the next frame's number on each call. A call in frame 100 stores 101, so
// one in frame 101 stays silent and stores 102; after a pause, a call in frame 103 logs again.
void MainInputManager::UISuspensionActionDown(SuspensionHandlerButton type, WheelSide side, bool isDown, bool isHop) {
    // A held switch calls in every frame, which would flood the log.
    if (std::exchange(switchHeldUntilFrame, Time::FrameCount() + 1) < Time::FrameCount())
        LogSwitch(type, side, isDown, isHop);

    // The sign is opposite to that of the stick events, where a lift is positive. Without a hop,
    // only BACK and FRONT raise an event; TWO and NONE do nothing.
    const float step = isDown ? 1 : -1;
    if (isHop)
        Hop(type, side);
    else if (type == SuspensionHandlerButton::BACK)
        (isDown ? OnAdditiveBackBlow : OnAdditiveBackLift).Raise(side, step);
    else if (type == SuspensionHandlerButton::FRONT)
        (isDown ? OnAdditiveFrontBlow : OnAdditiveFrontLift).Raise(side, step);
}

// Raises one event for each wheel where a chosen axle meets a chosen side. TWO with LEFT gives
// front left and then rear left, FRONT with TWO gives both front wheels, and NONE as the button
// gives nothing.
void MainInputManager::Hop(SuspensionHandlerButton button, WheelSide side) const {
    const bool front = button == SuspensionHandlerButton::FRONT || button == SuspensionHandlerButton::TWO;
    const bool back = button == SuspensionHandlerButton::BACK || button == SuspensionHandlerButton::TWO;
    const bool left = side == WheelSide::LEFT || side == WheelSide::TWO;
    const bool right = side == WheelSide::RIGHT || side == WheelSide::TWO;

    if (front && left)
        OnFrontLeftHop.Raise();
    if (front && right)
        OnFrontRightHop.Raise();
    if (back && right)
        OnRearRightHop.Raise();
    if (back && left)
        OnRearLeftHop.Raise();
}

// The value keeps its sign: -0.4 raises OnFrontBlow with -0.4. Zero is dropped, so a centred stick
// raises nothing.
void MainInputManager::MoveFront(WheelSide side, float value) const {
    if (value != 0)
        (value > 0 ? OnFrontLift : OnFrontBlow).Raise(side, value);
}

void MainInputManager::MoveBack(WheelSide side, float value) const {
    if (value != 0)
        (value > 0 ? OnBackLift : OnBackBlow).Raise(side, value);
}

// A front or back move takes one axle with both sides, and a left or right move takes both axles
// with one side. HOP_LEFT thus becomes TWO and LEFT, which hops the two left wheels before the
// move itself is announced.
void MainInputManager::Dance(DanceMoves move) const {
    const auto axle = move == DanceMoves::HOP_FRONT  ? SuspensionHandlerButton::FRONT
                      : move == DanceMoves::HOP_BACK ? SuspensionHandlerButton::BACK
                                                     : SuspensionHandlerButton::TWO;
    const auto side = move == DanceMoves::HOP_LEFT    ? WheelSide::LEFT
                      : move == DanceMoves::HOP_RIGHT ? WheelSide::RIGHT
                                                      : WheelSide::TWO;
    Hop(axle, side);
    OnHopButtonPressed.Raise(move);
}

} // namespace game
