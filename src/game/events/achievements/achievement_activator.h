#pragma once

#include "engine/physics/contact_listeners.h"
#include "engine/scene/node.h"
#include "game/events/achievements/achievement_id.h"
#include "game/prelude.h"

namespace game {

/// Unlocks an achievement when the player's car has stayed in the trigger on its node for long enough, and then goes.
class AchievementActivator final : public Component, public TriggerListener {
public:
    AchievementID achievementID{};
    float timerToUnlock = 7; ///< seconds

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Unlock();

    Task<> wait;
};

} // namespace game
