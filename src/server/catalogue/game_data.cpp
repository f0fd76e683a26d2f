/*
 * Answers the game's reads of the catalogue: GetGameData turns a named price list, or the
 * notification texts, into JSON stamped with the time the catalogue was read, and GetPrice looks
 * up a single price.
 */
#include "server/catalogue/game_data.h"

#include "wire/notifications/notification_list.h"

namespace server {

Json GetGameData(Call& call, const std::string& name) {
    const Catalogue& catalogue = call.catalogue;
    const std::string time = catalogue.readAt.ToIso(3);
    if (name == wire::notificationTextsName)
        return engine::ToJson(wire::NotificationTexts{catalogue.readAt, catalogue.notificationTexts},
                              {.dateDigits = 3});

    // An unknown name is refused here, so at() below finds its entry.
    Require(catalogue.priceLists.contains(name));
    wire::PriceListV2 list;
    list.id = name;
    list.list = catalogue.priceLists.at(name);
    list.time = time;
    return engine::ToJson(list);
}

std::optional<Price> GetPrice(Call& call, const PriceQuery& query) {
    return call.catalogue.FindPrice(query.list, query.key);
}

} // namespace server
