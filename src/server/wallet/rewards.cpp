/*
 * Answers what a redeem code is worth to the caller, grants it, and hands out one gift per level
 * reached. A code is looked up in the catalogue, then checked against the caller's earlier
 * redemption, its expiry and whether the grant fits. Activation runs that same check, so the grant
 * can rely on it, then records the redemption and adds a car or moves currency through the ledger.
 * Level gifts follow the same pattern: require, record, earn.
 */
#include "server/wallet/rewards.h"

#include "engine/base/random.h"
#include "server/catalogue/catalogue.h"
#include "server/vehicles/garage.h"
#include "server/wallet/ledger.h"

#include <random>

namespace server {
namespace {

// The reference points into the catalogue's own list, so it holds only while that list stays
// unchanged.
const RedeemOffer& RequireOffer(const Call& call, const std::string& code) {
    const auto offer = std::ranges::find(call.catalogue.redeemOffers, code, &RedeemOffer::code);
    Require(offer != call.catalogue.redeemOffers.end());
    return *offer;
}

// Must not be asked about a Vehicle offer, whose data names a car and is not a number. Any type
// but Gold pays money.
Charge Earning(const RedeemOffer& offer) {
    return {offer.type == wire::RedeemCode::Type::Gold ? Currency::Gold : Currency::Money,
            engine::ParseNumber<int>(offer.data).value()};
}

/// A car that the dealer no longer sells, or an amount that the wallet could not hold, cannot be granted.
void RequireGrantable(Call& call, const RedeemOffer& offer) {
    if (offer.type == wire::RedeemCode::Type::Vehicle)
        return Require(call.catalogue.FindDealerCar(offer.data) != nullptr);
    const Charge earning = Earning(offer);
    // The sum is made in 64 bits so that it cannot overflow before it is tested: 2,147,483,000
    // held plus 1,000 is 2,147,484,000, above the 2,147,483,647 that fits, and is refused.
    Require(std::in_range<int32_t>(int64_t{BalanceOf(call, earning.currency)} + earning.amount));
}

void Grant(Call& call, const RedeemOffer& offer) {
    if (offer.type == wire::RedeemCode::Type::Vehicle) {
        // Dereferenced without a test because RequireGrantable has already found this car in the
        // same call.
        const DealerCar& car = *call.catalogue.FindDealerCar(offer.data);
        // The new GUID after the car's name keeps two grants of the same model apart.
        return AddToMyGarage(call, offer.data, offer.data + '_' + engine::NewGuid(), car.stockBuild, car.statics);
    }
    const Charge earning = Earning(offer);
    Earn(call, accounts::redeemCodes, earning.currency, earning.amount);
}

wire::RedeemCode Answer(const RedeemOffer& offer, wire::RedeemCodeStatus status, std::vector<std::string> usedBy = {},
                        DateTime activatedAt = {}) {
    return {.code = offer.code,
            .type = offer.type,
            .data = offer.data,
            .status = status,
            .comment = offer.comment,
            .usedby = std::move(usedBy),
            .activatedAt = activatedAt,
            .createdAt = offer.createdAt,
            .expiryAt = offer.expiryAt};
}

} // namespace

wire::RedeemCode CheckRedeemCode(Call& call, const std::string& code) {
    const RedeemOffer& offer = RequireOffer(call, code);
    // Asked before the expiry, so a code the caller has redeemed still answers USED after its
    // time.
    if (const auto usedAt = call.db.Find<DateTime>("SELECT redeemed_at FROM redemptions WHERE code = ? AND player = ?",
                                                   code, call.player))
        return Answer(offer, wire::RedeemCodeStatus::USED, {call.player}, *usedAt);
    if (call.now >= offer.expiryAt)
        return Answer(offer, wire::RedeemCodeStatus::EXPIRED);
    RequireGrantable(call, offer);
    return Answer(offer, wire::RedeemCodeStatus::NEW, {call.player}, call.now);
}

wire::RedeemCode ActivateRedeemCode(Call& call, const std::string& code) {
    const wire::RedeemCode answer = CheckRedeemCode(call, code);
    if (answer.status != wire::RedeemCodeStatus::NEW)
        return answer;
    // This row is what makes the next check answer USED, with the same time that this answer
    // carries.
    call.db.Run("INSERT INTO redemptions VALUES (?, ?, ?)", code, call.player, call.now);
    Grant(call, RequireOffer(call, code));
    return answer;
}

Json ListGifts(Call&) {
    return Json::Array();
}

wire::LevelGift GiveLevelGift(Call& call, const int& level) {
    // With level 5 reached, 2 to 5 pass and 1 or 6 is refused. An empty list is refused here
    // because there would be nothing to pick.
    Require(level >= 2 && level <= MyLevel(call) && !call.catalogue.levelGifts.empty());
    Require(!call.db.Find<int>("SELECT level FROM level_gifts WHERE player = ? AND level = ?", call.player, level));
    // Seeded once per thread, so calls on different threads share no generator state.
    thread_local engine::Random chance(std::random_device{}());
    const wire::Wallet& gift = chance.Pick(call.catalogue.levelGifts);
    // One currency is paid, the first above zero in this order: 0 money and 10 gold pays 10 gold.
    const Charge earning = gift.Money() > 0  ? Charge{Currency::Money, gift.Money()}
                           : gift.Gold() > 0 ? Charge{Currency::Gold, gift.Gold()}
                                             : Charge{Currency::XP, gift.Xp()};
    Require(std::in_range<int32_t>(int64_t{BalanceOf(call, earning.currency)} + earning.amount));
    call.db.Run("INSERT INTO level_gifts VALUES (?, ?, ?, ?)", call.player, level, engine::ToJsonText(gift), call.now);
    Earn(call, accounts::levelGifts, earning.currency, earning.amount);
    return {.level = level, .amount = gift};
}

} // namespace server
