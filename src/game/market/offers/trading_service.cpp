/*
 * Forwards each trading request to the server client under the method's own name and hands the
 * client's task back unchanged, so that success and failure reach the caller as the client gives
 * them. Nothing is kept here between calls. The request for the offer lists takes no argument and
 * goes through GetAsync; the others carry one, a VIN, an offer id or a DTO, and go through
 * SendAsync.
 */
#include "game/market/offers/trading_service.h"

namespace game {

Task<std::optional<CarData>> TradingService::GetCarPreviewFromOffers(const VIN& vin) {
    return client->SendAsync<std::optional<CarData>>("GetCarPreviewFromOffers", vin);
}

Task<std::optional<CarData>> TradingService::GetCarPreviewFromSold(const VIN& vin) {
    return client->SendAsync<std::optional<CarData>>("GetCarPreviewFromSold", vin);
}

Task<std::optional<CarData>> TradingService::GetCarPreviewFromSent(const VIN& vin) {
    return client->SendAsync<std::optional<CarData>>("GetCarPreviewFromSent", vin);
}

Task<bool> TradingService::GetBoughtCar(const std::string& offerID) {
    return client->SendAsync<bool>("GetBoughtCar", offerID);
}

Task<bool> TradingService::DeleteOffer(const SimpleOfferDto& dto) {
    return client->SendAsync<bool>("DeleteOffer", dto);
}

Task<bool> TradingService::CancelOffer(const SimpleOfferDto& dto) {
    return client->SendAsync<bool>("CancelOffer", dto);
}

Task<bool> TradingService::SellCar(const SimpleOfferDto& dto) {
    return client->SendAsync<bool>("SellCar", dto);
}

Task<bool> TradingService::SendOffer(const BuyVehicleOfferDto& dto) {
    return client->SendAsync<bool>("SendOffer", dto);
}

Task<std::optional<CarBuyOfferLists>> TradingService::GetMyOffers() {
    return client->GetAsync<std::optional<CarBuyOfferLists>>("GetMyOffers");
}

} // namespace game
