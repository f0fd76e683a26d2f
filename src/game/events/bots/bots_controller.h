#pragma once

#include "game/world/bots/bot.h"

namespace game {

/// Where the city's contests find their opponents, and which of those have a car in the city now. It lives for the
/// whole run. Each bot belongs to the event that asked for it; the controller only knows of it.
class BotsController final : public Object {
public:
    BotsController(BotsLib bots, std::shared_ptr<BotFactory> botFactory)
        : bots(std::move(bots)), factory(std::move(botFactory)) {}

    /// A new bot, chosen at random, whose car is not built yet.
    std::shared_ptr<Bot> GetRandomBotInfo();
    std::shared_ptr<const BotScriptable> GetRandomBot() const { return bots.GetRandom(); }
    /// Takes away the car of every bot that has one standing, without telling the bots.
    void DestroyLastSpawnedBots();
    bool IsSpawned(const Bot& bot) const;

    const BotsLib bots;
    Ref<Bot> currentActiveBot; ///< the opponent of the running event

private:
    void OnBotSpawnedAction(Bot& bot);
    void OnBotVehicleDestroyedAction(Bot& bot);

    const std::shared_ptr<BotFactory> factory;
    std::vector<Ref<Bot>> lastSpawnedBots;
};

} // namespace game
