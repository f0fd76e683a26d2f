/*
 * Asks the server for a price list by the name of its type, and gives nothing on failure.
 */
#pragma once

#include "game/api/prices/price_list.h"
#include "game/api/services.h"

namespace game {

class GameDataService : public IApiService {
public:
    Task<std::optional<PriceListV2>> GetPriceListOf(const std::string& nameOfPriceListType) {
        return client->SendAsync<std::optional<PriceListV2>>("game/data", nameOfPriceListType);
    }
};

} // namespace game
