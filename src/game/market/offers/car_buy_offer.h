#pragma once

#include "game/core/records/vehicles/vehicle_data.h"
#include "wire/trade/buy_vehicle_offer.h"
#include "wire/trade/car_buy_offer.h"
#include "wire/trade/simple_offer.h"

namespace game {

using wire::SimpleOfferDto;
using BuyVehicleOfferDto = wire::BuyVehicleOfferDto<std::shared_ptr<CarTuningData>>;
using CarBuyOfferLists = wire::CarBuyOfferLists<std::shared_ptr<CarTuningData>>;

/// One direct offer on the offers screen. Its car has no build until a preview brings one.
struct CarBuyOffer : wire::CarBuyOffer<std::shared_ptr<CarTuningData>> {
    CarBuyOffer() = default;
    CarBuyOffer(std::string offerID, const std::string& player,
                const wire::CarData<std::shared_ptr<CarTuningData>>& car, int price)
        : wire::CarBuyOffer<std::shared_ptr<CarTuningData>>{std::move(offerID), UID(player), car, price} {}
    CarBuyOffer(wire::CarBuyOffer<std::shared_ptr<CarTuningData>> offer)
        : wire::CarBuyOffer<std::shared_ptr<CarTuningData>>(std::move(offer)) {}
};

/// Which side of an offer a selected row shows.
enum class OfferType { SENT = 0, RECEVIED = 1, COMPLETED = 2, NONE = 3 };

constexpr auto EnumValues(OfferType) {
    return std::array{OfferType::SENT, OfferType::RECEVIED, OfferType::COMPLETED, OfferType::NONE};
}

} // namespace game
