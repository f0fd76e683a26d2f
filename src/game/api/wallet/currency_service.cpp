/*
 * Copies each wallet that the server sends into one shared object, so its holders and listeners
 * stay attached.
 */
#include "game/api/wallet/currency_service.h"

namespace game {

Task<std::shared_ptr<Currency>> CurrencyService::Get() {
    if (const auto reply = co_await client->GetAsync<std::shared_ptr<Currency>>("currency/my"))
        data->ReplaceWith(*reply);
    co_return data;
}

bool CurrencyService::CanBuyWithGold(int price) {
    const bool hasEnough = data->HasGold(price);
    // The answer below still rests on the old amounts; only a later call can see the refreshed
    // ones.
    if (!hasEnough)
        Get();
    return hasEnough;
}

} // namespace game
