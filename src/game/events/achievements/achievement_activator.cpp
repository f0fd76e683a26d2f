/*
 * Times how long the player's own car stays in a trigger, then asks the achievements service to
 * announce the achievement and removes the zone's node. Other colliders neither start nor stop the
 * wait.
 */
#include "game/events/achievements/achievement_activator.h"

#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/events/achievements/achievements_service.h"
#include "game/vehicle/car/car_settings.h"

namespace game {
namespace {

bool IsOwnCar(const Collider& collider) {
    const Ref<CarSettings> car = collider.GetNode().GetComponentInParent<CarSettings>();
    return collider.GetNode().tag == tags::player && car && !car->isRemotePlayer;
}

} // namespace

void AchievementActivator::OnTriggerEnter(Collider& other) {
    if (!IsOwnCar(other))
        return;
    // Entering again starts a full wait: with 7 seconds set, 5 seconds inside before leaving count
    // for nothing.
    wait.Stop();
    wait = CallAfter(timerToUnlock, Bind(this, &AchievementActivator::Unlock));
}

void AchievementActivator::OnTriggerExit(Collider& other) {
    if (IsOwnCar(other))
        wait.Stop();
}

void AchievementActivator::Unlock() {
    Services::Get<AchievementsService>()->UnlockManuallyAchievement(achievementID);
    GetNode().Destroy();
}

} // namespace game
