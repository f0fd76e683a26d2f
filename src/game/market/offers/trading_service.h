#pragma once

#include "game/api/services.h"
#include "game/market/offers/car_buy_offer.h"

namespace game {

/// Direct offers for other players' cars. The server holds an offer's gold until the owner sells or deletes it, or
/// the bidder takes it back. A failed call gives false or no record, and the client has told the player already.
class TradingService : public IApiService {
public:
    Task<std::optional<CarData>> GetCarPreviewFromOffers(const VIN& vin);
    Task<std::optional<CarData>> GetCarPreviewFromSold(const VIN& vin);
    Task<std::optional<CarData>> GetCarPreviewFromSent(const VIN& vin);
    Task<bool> GetBoughtCar(const std::string& offerID);
    Task<bool> DeleteOffer(const SimpleOfferDto& dto);
    Task<bool> CancelOffer(const SimpleOfferDto& dto);
    Task<bool> SellCar(const SimpleOfferDto& dto);
    Task<bool> SendOffer(const BuyVehicleOfferDto& dto);
    /// What waits for the player's answer, what the player offered, and what they bought and have not taken.
    Task<std::optional<CarBuyOfferLists>> GetMyOffers();
};

} // namespace game
