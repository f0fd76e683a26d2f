#pragma once

#include "engine/base/json/record.h"
#include "game/core/records/vehicles/vehicle_data.h"

namespace engine {
class Texture;
}

namespace game {

struct BotCustomParams {
    std::string id; ///< also its avatar's
    std::string Name;
    int betMin = 1000;
    int betMax = 3500;

    void Describe(Fields& fields) {
        fields("id", id);
        fields("name", Name);
        fields("betMin", betMin);
        fields("betMax", betMax);
    }
};

/// One opponent of the city's contests: who it is, and the car it always brings.
struct BotScriptable {
    BotCustomParams data;
    ScriptableCarData carData;

    const std::string& Name() const { return data.Name; }
    const std::string& Avatar() const { return data.id; }
    std::shared_ptr<Texture> GetBotAvatar() const;

    void Describe(Fields& fields) {
        fields("data", data);
        fields("carData", carData);
    }
};

/// Every opponent, from "bots.json". A car is given by its model and any tuning of its own; what the tuning leaves
/// out is the model's as the dealer sells it.
struct BotsLib {
    static BotsLib Load();

    const std::vector<std::shared_ptr<const BotScriptable>>& List() const { return botsList; }
    /// An error when there is none.
    std::shared_ptr<const BotScriptable> GetRandom() const;

    std::vector<std::shared_ptr<const BotScriptable>> botsList;
};

} // namespace game
