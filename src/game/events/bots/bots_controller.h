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

    /// The opponent of the running event.
    Ref<Bot> CurrentActiveBot() const { return currentActiveBot; }
    void SetActiveBot(Bot& bot) { currentActiveBot = bot; }

private:
    void OnBotSpawnedAction(Bot& bot);
    void OnBotVehicleDestroyedAction(Bot& bot);

    const BotsLib bots;
    const std::shared_ptr<BotFactory> factory;
    Ref<Bot> currentActiveBot;
    std::vector<Ref<Bot>> lastSpawnedBots;
};

} // namespace game
