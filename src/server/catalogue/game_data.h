#pragma once

#include "server/catalogue/catalogue.h"
#include "wire/prices/price_query.h"

/// The catalogue as the game reads it.
namespace server {

using wire::PriceQuery;

/// A price list by its name, or for "notifications" the notification texts.
Json GetGameData(Call& call, const std::string& name);
std::optional<Price> GetPrice(Call& call, const PriceQuery& query);

} // namespace server
