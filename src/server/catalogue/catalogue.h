#pragma once

#include "server/catalogue/dealer_car.h"
#include "server/catalogue/event_rewards.h"
#include "wire/prices/price_list.h"
#include "wire/profiles/avatar.h"
#include "wire/wallet/redeem_code.h"
#include "wire/wallet/wallet.h"

#include <set>

namespace server {

using Price = wire::PriceItemV2;

/// A code that each player can redeem once.
struct RedeemOffer {
    std::string code;
    wire::RedeemCode::Type type = wire::RedeemCode::Type::Money;
    std::string data; ///< the amount, or the car model
    std::string comment;
    DateTime createdAt;
    DateTime expiryAt = DateTime::FromCalendar({.year = 9999});

    void Describe(Fields& fields);
};

/// What the server takes from the content folder, read once at the start.
struct Catalogue {
    struct StartingWallet {
        int money = 0;
        int gold = 0;

        void Describe(Fields& fields);
    };

    /// How the players' car market runs. A lot is put up for a number of hours, each `hourSeconds` long, so that a
    /// test's content can end one in seconds.
    struct MarketRules {
        int feePercent = 10;
        int hourSeconds = 3600;

        void Describe(Fields& fields);
    };

    using Avatar = wire::Avatar;

    /// A mistake is an error that names the file.
    static Catalogue Read(const engine::Path& contentFolder);

    std::optional<Price> FindPrice(const std::string& list, std::string_view key) const;
    std::optional<Price> FindCarPrice(std::string_view model) const;
    /// Null for a car that the dealer does not sell.
    const DealerCar* FindDealerCar(std::string_view model) const;

    std::map<std::string, std::vector<Price>> priceLists;
    std::map<std::string, DealerCar, std::less<>> dealerCars;
    int clubGold = 0;        ///< to found one
    int sellBackPercent = 0; ///< of a car's gold price before any discount
    StartingWallet startingWallet;
    std::vector<RedeemOffer> redeemOffers;
    std::vector<wire::Wallet> levelGifts; ///< each one amount of money, gold or experience
    std::vector<Avatar> avatars;          ///< a new player gets the first
    std::map<int, std::string> notificationTexts;
    EventRewards eventRewards;
    MarketRules market;                          ///< the defaults without market.json
    std::set<std::string, std::less<>> rimBases; ///< the rims that a custom one may be built on
    DateTime readAt;
};

} // namespace server
