#include "server/wallet/rewards.h"

#include "engine/base/random.h"
#include "server/catalogue/catalogue.h"
#include "server/vehicles/garage.h"
#include "server/wallet/ledger.h"

namespace server {
namespace {

void Grant(Call& call, const RedeemOffer& offer) {
    if (offer.type == wire::RedeemCode::Type::Vehicle) {
        const DealerCar* car = call.catalogue.FindDealerCar(offer.data);
        Require(car != nullptr);
        return AddToMyGarage(call, offer.data, offer.data + '_' + engine::NewGuid(), car->stockBuild);
    }
    const Currency currency = offer.type == wire::RedeemCode::Type::Gold ? Currency::Gold : Currency::Money;
    Earn(call, accounts::redeemCodes, currency, engine::ParseNumber<int>(offer.data).value());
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

wire::RedeemCode ActivateRedeemCode(Call& call, const std::string& code) {
    const auto offer = std::ranges::find(call.catalogue.redeemOffers, code, &RedeemOffer::code);
    Require(offer != call.catalogue.redeemOffers.end());

    if (const auto usedAt = call.db.Find<DateTime>("SELECT redeemed_at FROM redemptions WHERE code = ? AND player = ?",
                                                   code, call.player))
        return Answer(*offer, wire::RedeemCodeStatus::USED, {call.player}, *usedAt);
    if (call.now >= offer->expiryAt)
        return Answer(*offer, wire::RedeemCodeStatus::EXPIRED);

    call.db.Run("INSERT INTO redemptions VALUES (?, ?, ?)", code, call.player, call.now);
    Grant(call, *offer);
    return Answer(*offer, wire::RedeemCodeStatus::NEW, {call.player}, call.now);
}

Json ListGifts(Call&) {
    return Json::Array();
}

} // namespace server
