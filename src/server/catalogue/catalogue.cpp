/*
 * Loads the content folder into one Catalogue, checks it and answers lookups in it. The order of
 * reading matters: the price lists come first, ReadCars then adds each car's price to the dealer's
 * list, and only after that can redeem codes be checked against the cars on sale. A failed check
 * throws, so the caller gets a whole catalogue or none. The finders report a missing entry as an
 * empty result and leave it to the caller to decide what that means.
 */
#include "server/catalogue/catalogue.h"

#include "engine/base/json/content.h"

namespace server {
namespace {

using engine::Error;
using engine::Path;

constexpr const char* dealerList = wire::price_lists::autodealer;

/// The rest of a car's file is the game's business.
struct CarFile {
    Price price;
    Json tuning = Json::Members(); ///< where its stock build differs from the shared one
    CarShape shape;
    Json catalogue = Json::Members(); ///< what the dealer's list shows of the model

    void Describe(Fields& fields) {
        fields.Required("price", price);
        fields("tuning", tuning);
        fields("shape", shape);
        fields("catalogue", catalogue);
    }
};

/// The facts of a model that its cars carry as their properties, as texts.
std::vector<wire::StaticProp> ModelFacts(const Json& catalogue) {
    std::vector<wire::StaticProp> facts;
    for (const char* key : {"brand", "year", "type", "subType", "country"}) {
        // A catalogue entry that is not an object gives no facts, and a key that is absent or has
        // an empty text is skipped. Values other than text are dumped, so the year 1998 becomes
        // "1998".
        const Json* value = catalogue.IsObject() ? catalogue.Find(key) : nullptr;
        if (!value)
            continue;
        std::string text = value->IsText() ? value->AsText() : value->Dump();
        if (!text.empty())
            facts.push_back({key, std::move(text)});
    }
    return facts;
}

template <class T>
T ReadStrictly(const Path& file) {
    return engine::ReadJsonFile<T>(file, {.refuseUnknown = true});
}

void AddPrice(std::vector<Price>& list, const Price& price, const Path& file) {
    // Keys must be unique within a list because FindPrice returns the first match and would hide a
    // second.
    if (price.key.empty() || std::ranges::count(list, price.key, &Price::key))
        throw Error("{}: \"{}\" is not a key of its own", file.string(), price.key);
    // The smallest of the four numbers must not be below 0, nor the larger discount above 100, so
    // a discount of exactly 100 is allowed.
    if (std::min({price.gold, price.money, price.goldDiscount, price.moneyDiscount}) < 0 ||
        std::max(price.goldDiscount, price.moneyDiscount) > 100)
        throw Error("{}: {}: a price is 0 or more, and a discount 0 to 100", file.string(), price.key);
    list.push_back(price);
}

std::map<std::string, std::vector<Price>> ReadPriceLists(const Path& contentFolder) {
    std::map<std::string, std::vector<Price>> lists;
    for (const Path& file : engine::ListFiles(contentFolder / "prices", ".json")) {
        // The file's stem names the list, so prices/GameOperations.json becomes "GameOperations".
        std::vector<Price>& list = lists[file.stem()];
        for (const Price& price : ReadStrictly<std::vector<Price>>(file))
            AddPrice(list, price, file);
    }
    return lists;
}

/// Each car's price goes to the dealer's list.
void ReadCars(const Path& contentFolder, Catalogue& catalogue) {
    const auto sharedBuild = engine::ReadJsonFile<Json>(contentFolder / "car_parts/stock_build.json");
    for (const Path& file : engine::ListFiles(contentFolder / "cars", ".json")) {
        CarFile car = engine::ReadJsonFile<CarFile>(file);
        // The file's stem replaces any key given in the price, so that a model's price and its
        // dealer car are found by the same text.
        car.price.key = file.stem();
        // Passes the same check as the prices from the list's own file, so a model priced in both
        // places is an error.
        AddPrice(catalogue.priceLists[dealerList], car.price, file);
        try {
            DealerCar dealerCar = DealerCar::Make(sharedBuild, car.tuning, car.shape);
            dealerCar.statics = ModelFacts(car.catalogue);
            catalogue.dealerCars.emplace(file.stem(), std::move(dealerCar));
        } catch (const Error& error) {
            throw Error("{}: {}", file.string(), error.what());
        }
    }
}

int OperationGold(const Catalogue& catalogue, std::string_view key) {
    // Operations keep their number in the gold field even where it is not gold, as with the
    // sell-back percentage.
    if (const std::optional<Price> price = catalogue.FindPrice(wire::price_lists::gameOperations, key))
        return price->gold;
    throw Error("prices/GameOperations.json: {} is missing", key);
}

std::vector<RedeemOffer> ReadRedeemOffers(const Catalogue& catalogue, const Path& file) {
    auto offers = ReadStrictly<std::vector<RedeemOffer>>(file);
    for (const RedeemOffer& offer : offers) {
        // A code must equal its own upper case: "SPRING" passes, while "Spring" and "SPRING 1" are
        // refused.
        if (offer.code != engine::ToUpper(offer.code) || offer.code.find(' ') != std::string::npos)
            throw Error("{}: {}: players can only send capitals without spaces", file.string(), offer.code);
        const bool isCar = offer.type == wire::RedeemCode::Type::Vehicle;
        // What `data` means depends on the type: a model in the dealer's list, or otherwise an
        // amount. "500" passes; "0", "-5" and text that does not parse, which counts as 0, are
        // refused.
        if (isCar ? !catalogue.FindCarPrice(offer.data) : engine::ParseNumber<int>(offer.data).value_or(0) <= 0)
            throw Error("{}: {}: \"{}\" is no {}", file.string(), offer.code, offer.data, isCar ? "car" : "amount");
    }
    return offers;
}

} // namespace

void RedeemOffer::Describe(Fields& fields) {
    fields.Required("code", code);
    fields.Required("type", type);
    fields.Required("data", data);
    fields("comment", comment);
    fields("createdAt", createdAt);
    fields("expiryAt", expiryAt);
}

void Catalogue::StartingWallet::Describe(Fields& fields) {
    fields("money", money);
    fields("gold", gold);
}

void Catalogue::MarketRules::Describe(Fields& fields) {
    fields("feePercent", feePercent);
    fields("hourSeconds", hourSeconds);
}

Catalogue Catalogue::Read(const Path& contentFolder) {
    Catalogue catalogue{
        .priceLists = ReadPriceLists(contentFolder),
        .startingWallet = ReadStrictly<StartingWallet>(contentFolder / "starting_wallet.json"),
        .avatars = engine::ReadJsonFile<std::vector<Avatar>>(contentFolder / wire::avatarsFile),
        .notificationTexts = ReadStrictly<std::map<int, std::string>>(contentFolder / "notifications.json"),
        .eventRewards = ReadStrictly<EventRewards>(contentFolder / "events/rewards.json"),
        .readAt = DateTime::UtcNow(),
    };
    ReadCars(contentFolder, catalogue);
    const auto rims = engine::ReadJsonFile<Json>(contentFolder / "car_parts/rims.json");
    for (const auto& [id, design] : rims.AsObject())
        catalogue.rimBases.insert(id);
    catalogue.clubGold = OperationGold(catalogue, wire::operations::createClub);
    catalogue.sellBackPercent = OperationGold(catalogue, wire::operations::sellBackPercent);
    catalogue.redeemOffers = ReadRedeemOffers(catalogue, contentFolder / "redeem_codes.json");
    catalogue.levelGifts = ReadStrictly<std::vector<wire::Wallet>>(contentFolder / "level_gifts.json");
    // Exactly one of three entries may differ from 0, and money, gold and experience may not be
    // negative: 0, 50, 0 passes, while 100, 50, 0 and three zeros are refused.
    for (const wire::Wallet& gift : catalogue.levelGifts)
        if (std::ranges::count_if(gift.amounts, [](const auto& entry) { return entry.second != 0; }) != 1 ||
            std::min({gift.Money(), gift.Gold(), gift.Xp()}) < 0 || gift.amounts.size() != 3)
            throw Error("level_gifts.json: each gift is one amount of money, gold or experience");
    // `fullScore` may be left out; the 1 that stands in for it passes the test.
    for (const EventRewards::Rule& rule : catalogue.eventRewards.events)
        if (rule.fullSeconds <= 0 || rule.fullScore.value_or(1) <= 0)
            throw Error("events/rewards.json: {} needs a length and a score above 0", engine::EnumName(rule.type));
    // Without the file the defaults stay, a fee of 10 percent and hours of 3600 seconds, and go
    // through the same check below.
    if (std::filesystem::exists(contentFolder / "market.json"))
        catalogue.market = ReadStrictly<MarketRules>(contentFolder / "market.json");
    if (catalogue.market.feePercent < 0 || catalogue.market.feePercent > 100 || catalogue.market.hourSeconds <= 0)
        throw Error("market.json: the fee is a percentage and an hour lasts at least a second");
    if (catalogue.avatars.empty())
        throw Error("avatars.json: a new player needs at least one");
    if (std::min(catalogue.startingWallet.money, catalogue.startingWallet.gold) < 0)
        throw Error("starting_wallet.json: nobody starts in debt");
    return catalogue;
}

std::optional<Price> Catalogue::FindPrice(const std::string& list, std::string_view key) const {
    const auto prices = priceLists.find(list);
    // A list that does not exist and a key that is not in its list look the same to the caller. A
    // price that is found is returned as a copy.
    if (prices == priceLists.end())
        return std::nullopt;
    const auto price = std::ranges::find(prices->second, key, &Price::key);
    return price == prices->second.end() ? std::nullopt : std::optional(*price);
}

std::optional<Price> Catalogue::FindCarPrice(std::string_view model) const {
    return FindPrice(dealerList, model);
}

// The pointer goes into `dealerCars`, so it is good only as long as the catalogue keeps that
// entry.
const DealerCar* Catalogue::FindDealerCar(std::string_view model) const {
    const auto car = dealerCars.find(model);
    return car == dealerCars.end() ? nullptr : &car->second;
}

} // namespace server
