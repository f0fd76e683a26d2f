/*
 * Asks the server for gifts and rewards. Waiting gifts and level gifts are requested here, while
 * an event's reward is passed on to GameEventService.
 */
#pragma once

#include "game/api/events/game_event_service.h"
#include "wire/wallet/level_gift.h"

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
        // The optional keeps a failed call, which gives nothing, apart from an empty list of
        // gifts.
        return client->GetAsync<std::optional<std::vector<Gift>>>("reward/gifts");
    }

    /// The server's gift for reaching that level, once; nothing when it gives none.
    Task<std::optional<wire::LevelGift>> GetLevelGift(int level) {
        return client->SendAsync<std::optional<wire::LevelGift>>("reward/level/gift", level);
    }

    Task<std::shared_ptr<Currency>> Get(const GameEventWrapper& game) {
        return Services::Get<GameEventService>()->GetGameEventReward(game);
    }
};

} // namespace game
