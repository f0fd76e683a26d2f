#pragma once

#include "game/api/events/game_event_service.h"

namespace game {

enum class CurrencyItemID { NONE };

struct Gift {
    CurrencyItemID good = CurrencyItemID::NONE;
    int amount = 1;

    void Describe(Fields& fields) {
        fields("good", good);
        fields("amount", amount);
    }
};

class RewardService : public IApiService {
public:
    Task<std::optional<std::vector<Gift>>> CheckGifts() {
        return client->GetAsync<std::optional<std::vector<Gift>>>("reward/gifts");
    }

    Task<std::shared_ptr<Currency>> Get(const GameEventWrapper& game) {
        return Services::Get<GameEventService>()->GetGameEventReward(game);
    }
};

} // namespace game
