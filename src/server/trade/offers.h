#pragma once

#include "server/api/call.h"
#include "wire/trade/buy_vehicle_offer.h"
#include "wire/trade/car_buy_offer.h"
#include "wire/trade/simple_offer.h"

/// Direct offers: a player offers gold for another player's car, outside the market. The offer's gold waits in an
/// escrow account until the owner sells the car for it or deletes the offer, or the bidder takes it back; whichever
/// comes first settles the offer, once. A sold car is the bidder's at once, with its VIN and its owners' history.
namespace server {

using wire::SimpleOfferDto;
using BuyVehicleOfferDto = wire::BuyVehicleOfferDto<Json>;
using CarBuyOfferLists = wire::CarBuyOfferLists<Json>;

inline constexpr char offersEscrowAccount[] = "Game.Offers.Escrow";

/// A second offer of the same bidder for the same car, at the same price, is taken for a retry of the first;
/// at another price it is refused until the first is taken back.
bool SendOffer(Call& call, const BuyVehicleOfferDto& offer);
/// By the bidder: the gold comes back.
bool CancelOffer(Call& call, const SimpleOfferDto& offer);
/// By the owner: the bidder has the gold back.
bool DeleteOffer(Call& call, const SimpleOfferDto& offer);
/// By the owner, of a car that is theirs and off the market, keeping another one to drive.
bool SellCar(Call& call, const SimpleOfferDto& offer);
/// By the buyer: takes the bought car off the list of purchases.
bool GetBoughtCar(Call& call, const std::string& offerID);
CarBuyOfferLists GetMyOffers(Call& call);

// The car of an offer that the caller received, sent or bought, with its build.
wire::CarData<Json> GetCarPreviewFromOffers(Call& call, const std::string& vin);
wire::CarData<Json> GetCarPreviewFromSent(Call& call, const std::string& vin);
wire::CarData<Json> GetCarPreviewFromSold(Call& call, const std::string& vin);

} // namespace server
