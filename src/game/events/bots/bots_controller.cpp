/*
 * Makes bots from random picks and gives them two callbacks, which add a bot to `lastSpawnedBots`
 * when it spawns and remove it when its vehicle is destroyed.
 */
#include "game/events/bots/bots_controller.h"

namespace game {

std::shared_ptr<Bot> BotsController::GetRandomBotInfo() {
    return std::make_shared<Bot>(bots.GetRandom(), factory, Bind(this, &BotsController::OnBotSpawnedAction),
                                 Bind(this, &BotsController::OnBotVehicleDestroyedAction));
}

void BotsController::DestroyLastSpawnedBots() {
    // The list is emptied before the loop, which walks its own copy, so changes to the member
    // cannot disturb it.
    for (const Ref<Bot>& bot : std::exchange(lastSpawnedBots, {}))
        if (bot)
            bot->DestroyVehicleSilent();
}

bool BotsController::IsSpawned(const Bot& bot) const {
    return std::ranges::find(lastSpawnedBots, Ref(bot)) != lastSpawnedBots.end();
}

void BotsController::OnBotSpawnedAction(Bot& bot) {
    lastSpawnedBots.emplace_back(bot);
}

void BotsController::OnBotVehicleDestroyedAction(Bot& bot) {
    if (const auto found = std::ranges::find(lastSpawnedBots, Ref(bot)); found != lastSpawnedBots.end())
        lastSpawnedBots.erase(found);
}

} // namespace game
