/*
 * Keeps the score of a hopping duel and measures the cars in it. For each round a watcher is
 * started for each car and updated every frame while the game's clock counts down; the best
 * heights then go into a round result, from which the wins are counted.
 */
#include "game/events/hopping/hopping_game.h"

#include "engine/physics/physics.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/suspension/vehicle_suspension.h"

namespace game {

bool HoppingGame::CountDown(float deltaTime) {
    // Held at exactly zero, because the end of a round is tested by equality: with 0.01 s left, a
    // frame of 0.016 s gives 0 and not -0.006.
    TimeToEndRound = std::max(0.0f, TimeToEndRound - deltaTime);
    return TimeToEndRound == 0;
}

void HoppingGame::AddRoundResult(HoppingRoundResult result) {
    Results.push_back(result);
    CalculateWins();
}

void HoppingGame::CalculateWins() {
    // Counted afresh from all results, so the totals cannot drift from the list. A draw, such as
    // 40 to 40, matches neither count.
    userWins = static_cast<int>(std::ranges::count_if(Results, &HoppingRoundResult::IsPlayerWin));
    opponentWins = static_cast<int>(std::ranges::count_if(Results, &HoppingRoundResult::IsOpponentWin));
}

HoppingVehicleWatcher::HoppingVehicleWatcher(CarSettings& car) : vehicle(car) {
    const VehicleSuspension& suspension = *car.suspension;
    if (!suspension.FrontSuspension().empty())
        fronSuspensionPosition = suspension.FrontSuspension().front()->GetNode();
    if (suspension.wheels.size() >= 2) {
        firstFrontWheel = suspension.wheels[0];
        secondFrontWheel = suspension.wheels[1];
    }
}

void HoppingVehicleWatcher::StartHoppingWatching() {
    isActive = true;
    ResetDistance();
}

void HoppingVehicleWatcher::StopHoppingWatching() {
    isActive = false;
    // The round's best height is left standing; the next start clears it.
    ResetCountJumps();
}

void HoppingVehicleWatcher::ResetCountJumps() {
    JumpsCountPerRound = 0;
    isGroundedTwoWheels = true;
}

void HoppingVehicleWatcher::Update() {
    if (!isActive || !fronSuspensionPosition)
        return;
    const Vec3 from = fronSuspensionPosition->Position();
    // Zones of the city are triggers, and would be the ground.
    const std::optional<RaycastHit> hit = Physics::Get().Raycast({from, axis::down}, infinity, {.triggers = false});
    // With no ground below, the last measurement stays.
    if (!hit)
        return;
    // The fraction is cut off: 0.5 m gives 26.5 and counts as 26.
    const int height = Height(hit->distance);
    currentDistance = height;
    fixedMaxDistance = std::max(fixedMaxDistance, height);
    HighestJumpDistance = std::max(HighestJumpDistance, fixedMaxDistance);
    if (firstFrontWheel && secondFrontWheel)
        CountJump(firstFrontWheel->IsGrounded(), secondFrontWheel->IsGrounded());
}

void HoppingVehicleWatcher::CountJump(bool firstGrounded, bool secondGrounded) {
    // After a hop has been counted, nothing counts until both wheels are down together. From both
    // down, one lifting changes nothing, the second lifting counts one hop, and landing on a
    // single wheel does not yet allow another.
    if (!(firstGrounded && secondGrounded) && !isGroundedTwoWheels)
        return;
    isGroundedTwoWheels = true;
    if (firstGrounded || secondGrounded)
        return;
    isGroundedTwoWheels = false;
    ++JumpsCountPerRound;
    ++TotalJumpsCount;
}

void HoppingVehicleWatcher::PlayAnimationHoppingPose() const {
    if (vehicle && vehicle->suspension)
        vehicle->suspension->PlayAnimationHoppingPose();
}

} // namespace game
