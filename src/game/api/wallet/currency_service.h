#pragma once

#include "game/api/services.h"
#include "game/core/records/currency.h"

namespace game {

/// The player's wallet as the server last reported it.
class CurrencyService : public IApiService {
public:
    /// Refreshes `data` and gives it; after a failure it is simply unchanged.
    Task<std::shared_ptr<Currency>> Get();

    bool CanBuyWithMoney(int price) const { return data->HasMoney(price); }
    /// When short, it also refreshes in the background, in case gold has come in meanwhile.
    bool CanBuyWithGold(int price);

    /// The same object for the whole run.
    const std::shared_ptr<Currency> data = std::make_shared<Currency>();
};

} // namespace game
