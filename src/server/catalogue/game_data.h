#pragma once

#include "server/catalogue/catalogue.h"

/// The catalogue as the game reads it.
namespace server {

struct PriceQuery {
    std::string list;
    std::string key;

    void Describe(Fields& fields) {
        fields("id", list);
        fields("productId", key);
    }
};

/// A price list by its name, or for "notifications" the notification texts.
Json GetGameData(Call& call, const std::string& name);
std::optional<Price> GetPrice(Call& call, const PriceQuery& query);

} // namespace server
