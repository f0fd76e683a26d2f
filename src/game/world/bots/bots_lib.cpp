/*
 * Reads the bots from the content file, checks that each one's car model exists, and completes
 * cars that lack tuning. The finished entries are shared as const objects.
 */
#include "game/world/bots/bots_lib.h"

#include "engine/assets/assets.h"
#include "engine/base/json/content.h"
#include "engine/base/random.h"
#include "engine/render/texture.h"
#include "game/vehicle/car/car_model.h"

namespace game {

std::shared_ptr<Texture> BotScriptable::GetBotAvatar() const {
    return Assets::Load<Texture>("BotsAvatars/" + data.id);
}

BotsLib BotsLib::Load() {
    BotsLib lib;
    for (BotScriptable bot : ReadContent<std::vector<BotScriptable>>("bots.json")) {
        VehicleData& car = *bot.carData.carData;
        // Has to come before the tuning is filled in, which dereferences the same lookup.
        if (!CarModel::Get(car.carID))
            throw Error("bots.json: the bot {} drives a car that the game does not have", bot.data.id);
        // A clone, so that the bot's tuning is an object apart from the model's.
        if (!car.tuning)
            car.tuning = CarModel::Get(car.carID)->tuning->Clone();
        lib.botsList.push_back(std::make_shared<const BotScriptable>(std::move(bot)));
    }
    return lib;
}

std::shared_ptr<const BotScriptable> BotsLib::GetRandom() const {
    if (botsList.empty())
        throw Error("There are no bots");
    return Random::Shared().Pick(botsList);
}

} // namespace game
