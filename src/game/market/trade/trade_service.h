#pragma once

#include "engine/render/texture.h"
#include "game/api/services.h"
#include "game/api/vehicles/icons_service.h"
#include "game/market/records/lot_rules.h"
#include "game/market/trade/trade_favorites.h"

namespace game {

/// A lot with the picture of its car, as the lot view shows it.
struct LotWithIcon {
    TradeLot lot;
    std::shared_ptr<Texture> vehicleIcon; ///< null when the car has none
};

/// A car's running or cancelled lot, which keeps the car off the road and out of a second sale.
struct VehicleTrade {
    TradeLot lot; ///< empty when the car has none
    bool isTraded = false;
};

/// The car market's requests, one each, with the player's favourite lots on top.
///
/// It holds no lots: every screen asks again when it wants fresh ones. A request that fails has been reported by the
/// client and gives the empty lot (see `IsNullOrEmpty`), false, or no list; the searches turn no list into an empty
/// one. The favourites are loaded by the first search of a run, and saved by `Save`.
class TradeService : public IApiService {
public:
    /// Icons come from the registry's `IconsService` unless another provider is given.
    explicit TradeService(std::shared_ptr<IIconProvider> iconProvider = nullptr)
        : iconProvider(std::move(iconProvider)) {}

    // One request each, with the reply as it came.

    Task<std::optional<TradeLotList>> LoadWithFilter(const TradeFilter& searchFilter);
    Task<std::optional<TradeLotList>> LoadMyPendingLotsAPI();
    /// The lots that the player bid on, newest first.
    Task<std::optional<TradeLotList>> GetAllMyOffers();
    Task<std::optional<TradeLotList>> LoadListByIDs(const std::vector<std::string>& tradeIDs);
    Task<TradeLot> LoadTradeByID(const std::string& tradeID);
    Task<TradeLot> GetTradeByVin(const VIN& vin);
    /// The server sets the fee, the times and the seller.
    Task<TradeLot> OpenTradeLot(const TradeLot& newTradeLot);
    Task<TradeLot> BuyNow(const std::string& tid);
    Task<bool> SendNewOffer(const TradeOfferAction& newOffer);
    Task<bool> CancelTrade(const TradeOfferAction& trade);
    /// Ends a lot that is over: by its seller, or by its winner.
    Task<bool> ClaimVehicleCloseTrade(const std::string& tradeID, const VIN& vin);
    Task<TradeLot> TakeVehicleFromTrade(const std::string& tid);
    Task<TradeLot> TakeGoldFromTrade(const std::string& tid);
    /// True once the player's gold on that lot is back.
    Task<bool> ReturnMyOffer(const std::string& tid);
    /// Asks for every lot of the list, whether or not it holds gold of the player's.
    Task<std::optional<TradeLotList>> ReturnMyOffers(const TradeLotList& lotList);

    // Made of the ones above.

    /// Open lots of anybody.
    static TradeFilter DefaultFilter() { return {}; }
    /// Loads the favourites first, if that has not happened yet.
    Task<TradeLotList> LoadTradesWithFilter(TradeFilter searchFilter);
    /// The player's own lots, in every status.
    Task<TradeLotList> LoadMyTrades();
    /// In every status; nothing is asked when the player marked none.
    Task<TradeLotList> LoadOnlyFavorites();
    /// Open lots of the players that the player follows; nothing is asked when they follow nobody, since a search
    /// for no seller finds every lot.
    Task<TradeLotList> LoadOnlyFollowings();
    /// Ended lots that hold a car or gold for the player.
    Task<TradeLotList> LoadMyPendingLots();
    /// With its car's icon, unless the lot is empty.
    Task<LotWithIcon> LoadTrade(std::string tradeID);
    /// An open lot (also one past its end) and a cancelled one both count.
    Task<VehicleTrade> IsVehicleTraded(VIN vin);
    /// Then uploads the car's icon, if the game took one.
    Task<TradeLot> OpenTrade(TradeLot newTradeLot);
    Task<> UploadVehicleIcon(VIN vin);
    Task<bool> SendOffer(const TradeOfferAction& offerToSend) { return SendNewOffer(offerToSend); }
    Task<bool> CancelTrade(const std::string& tradeID, const VIN& vin);

    // The favourites. They may be marked before the first load, which then keeps the marks.

    Task<> InitStorage() { return storage->LoadOrCreateNew(); }
    /// Writes the favourites back without waiting, once they have been loaded.
    void Save();
    const std::shared_ptr<TradeFavoritesSaver>& GetFavoritesSaver() const { return storage->Value(); }
    bool IsWishListed(const std::string& tradeID) const { return storage->Value()->IsFavorite(tradeID); }
    bool AddToWishList(const std::string& tradeId);
    bool RemoveFromWishList(const std::string& tradeId);
    const std::shared_ptr<TradeFavoritesStorage>& Storage() const { return storage; }

private:
    IIconProvider& Icons() const;

    std::shared_ptr<IIconProvider> iconProvider;
    std::shared_ptr<TradeFavoritesStorage> storage = std::make_shared<TradeFavoritesStorage>();
};

} // namespace game
