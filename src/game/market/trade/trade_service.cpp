/*
 * Sends the market's requests and builds the lists and checks of the screens from their replies.
 * The plain requests hand back the client's task directly, while most composed methods are
 * coroutines that wait for a reply, test it for emptiness and then go on. Filtered lists all pass
 * through `LoadTradesWithFilter`, which waits for the favourites before it searches. Marks change
 * only in memory until `Save` passes them to the storage.
 */
#include "game/market/trade/trade_service.h"

#include "engine/async/background.h"
#include "game/core/profiles/profiles.h"
#include "game/social/followers/followers_service.h"
#include "game/vehicle/car/icons_camera.h"

namespace game {
namespace {

/// A new lot as the game sends it, with the player who opens it, which the server takes from the token anyway.
struct LotToOpen {
    TradeLot lot;
    UID currentUID;

    // Writes the lot's fields into the same `fields`, so `currentUID` lies beside them and not
    // around a nested lot.
    void Describe(Fields& fields) {
        lot.Describe(fields);
        fields("currentUID", currentUID);
    }
};

} // namespace

Task<std::optional<TradeLotList>> TradeService::LoadWithFilter(const TradeFilter& searchFilter) {
    return client->SendAsync<std::optional<TradeLotList>>("trade/get", searchFilter);
}

Task<std::optional<TradeLotList>> TradeService::LoadMyPendingLotsAPI() {
    return client->GetAsync<std::optional<TradeLotList>>("trade/lots/pending/my");
}

Task<std::optional<TradeLotList>> TradeService::GetAllMyOffers() {
    return client->SendAsync<std::optional<TradeLotList>>("trade/offers/my", std::string());
}

Task<std::optional<TradeLotList>> TradeService::LoadListByIDs(const std::vector<std::string>& tradeIDs) {
    return client->SendAsync<std::optional<TradeLotList>>("trade/lots", tradeIDs);
}

Task<TradeLot> TradeService::LoadTradeByID(const std::string& tradeID) {
    return client->SendAsync<TradeLot>("trade/lot", tradeID);
}

Task<TradeLot> TradeService::GetTradeByVin(const VIN& vin) {
    return client->SendAsync<TradeLot>("trade/lot/vehicle", vin);
}

Task<TradeLot> TradeService::OpenTradeLot(const TradeLot& newTradeLot) {
    return client->SendAsync<TradeLot>("trade/open", LotToOpen{newTradeLot, CurrentPlayerProvider::uid});
}

Task<TradeLot> TradeService::BuyNow(const std::string& tid) {
    return client->SendAsync<TradeLot>("trade/lot/buy/now", tid);
}

Task<bool> TradeService::SendNewOffer(const TradeOfferAction& newOffer) {
    return client->SendAsync<bool>("trade/offer/new", newOffer);
}

Task<bool> TradeService::CancelTrade(const TradeOfferAction& trade) {
    return client->SendAsync<bool>("trade/lot/cancel", trade);
}

Task<bool> TradeService::ClaimVehicleCloseTrade(const std::string& tradeID, const VIN& vin) {
    return client->SendAsync<bool>("trade/lot/close", TradeOfferAction{.tradeID = tradeID, .vin = vin});
}

Task<TradeLot> TradeService::TakeVehicleFromTrade(const std::string& tid) {
    return client->SendAsync<TradeLot>("trade/lot/take/vehicle", tid);
}

Task<TradeLot> TradeService::TakeGoldFromTrade(const std::string& tid) {
    return client->SendAsync<TradeLot>("trade/lot/take/gold", tid);
}

Task<bool> TradeService::ReturnMyOffer(const std::string& tid) {
    return client->SendAsync<bool>("trade/offer/return", tid);
}

// Only the ids are sent. An empty list still makes a request, with no ids in it.
Task<std::optional<TradeLotList>> TradeService::ReturnMyOffers(const TradeLotList& lotList) {
    std::vector<std::string> tradeIDs;
    for (const TradeLot& lot : lotList.list)
        tradeIDs.push_back(lot.tradeID);
    return client->SendAsync<std::optional<TradeLotList>>("trade/offer/return/all", tradeIDs);
}

// The filter is taken by value, so it lives in the coroutine while the favourites are awaited and
// the search runs.
Task<TradeLotList> TradeService::LoadTradesWithFilter(TradeFilter searchFilter) {
    // A failed load of the favourites is caught in the storage, so the search still goes ahead;
    // the next search then tries the load again.
    co_await InitStorage();
    co_return (co_await LoadWithFilter(searchFilter)).value_or(TradeLotList());
}

Task<TradeLotList> TradeService::LoadMyTrades() {
    TradeFilter filter = DefaultFilter();
    filter.uid = CurrentPlayerProvider::uid;
    filter.status = TradeStatus::All;
    // This method is no coroutine, so its local filter ends at the return, before the search may
    // have finished. Moving it into the by-value parameter keeps it alive.
    return LoadTradesWithFilter(std::move(filter));
}

Task<TradeLotList> TradeService::LoadOnlyFavorites() {
    // The favourites may not have been loaded yet, and the ids are only known after that.
    co_await InitStorage();
    if (!GetFavoritesSaver()->HasFavorites())
        co_return TradeLotList();
    TradeFilter filter = DefaultFilter();
    filter.status = TradeStatus::All;
    filter.tradeIDs = GetFavoritesSaver()->FavoritesIDs();
    // Waits on the favourites a second time, which ends at once when they are loaded. The ids in
    // the filter were taken before that, so a retried load does not change this search.
    co_return co_await LoadTradesWithFilter(std::move(filter));
}

Task<TradeLotList> TradeService::LoadOnlyFollowings() {
    const std::shared_ptr<FollowersData> followers = co_await Services::GetI<IFollowersService>()->LoadMy();
    if (followers->following.empty())
        co_return TradeLotList();
    TradeFilter filter = DefaultFilter();
    filter.uids = followers->following;
    co_return co_await LoadTradesWithFilter(std::move(filter));
}

Task<TradeLotList> TradeService::LoadMyPendingLots() {
    co_return (co_await LoadMyPendingLotsAPI()).value_or(TradeLotList());
}

Task<LotWithIcon> TradeService::LoadTrade(std::string tradeID) {
    // The icon starts as null and stays so for an empty lot, which has no car to ask about.
    LotWithIcon loaded{co_await LoadTradeByID(tradeID)};
    if (!IsNullOrEmpty(loaded.lot))
        loaded.vehicleIcon = co_await Icons().GetIcon(loaded.lot.vin, loaded.lot.startTime);
    co_return loaded;
}

Task<VehicleTrade> TradeService::IsVehicleTraded(VIN vin) {
    VehicleTrade trade{co_await GetTradeByVin(vin)};
    // Closed is the one status that frees the car, so a cancelled lot gives true. The vin is
    // tested as well because a car without a lot, or a failed request, comes back as an empty lot,
    // which must not count as traded.
    trade.isTraded = trade.lot.vin.IsNotEmpty() && trade.lot.status != TradeStatus::Closed;
    co_return trade;
}

Task<TradeLot> TradeService::OpenTrade(TradeLot newTradeLot) {
    TradeLot opened = co_await OpenTradeLot(newTradeLot);
    // The picture is sent only once the server has accepted the lot, and under the vin of its
    // reply. The caller gets the lot after that upload has been waited for.
    if (!IsNullOrEmpty(opened))
        co_await UploadVehicleIcon(opened.vin);
    co_return opened;
}

Task<> TradeService::UploadVehicleIcon(VIN vin) {
    // The id came from the server, so it may name no plain file.
    const std::optional<Path> file = IconsCamera::MyCarIconFile(vin.ToString());
    if (!file || !std::filesystem::exists(*file))
        co_return;
    // Reads the file away from the calling thread; the lambda holds its own copy of the path. An
    // empty result is not uploaded.
    Bytes picture = co_await RunInBackground([file = *file] { return ReadFile(file); });
    if (!picture.empty())
        co_await Services::Get<IconsService>()->UploadIcon(vin, std::move(picture));
}

Task<bool> TradeService::CancelTrade(const std::string& tradeID, const VIN& vin) {
    return CancelTrade(TradeOfferAction{.tradeID = tradeID, .vin = vin});
}

void TradeService::Save() {
    // The task's result is not looked at, so a caller that needs to know whether the save worked
    // must await `Storage()->Save()`.
    storage->Save();
}

// True even when the lot was marked already, in which case the list stays as it is.
bool TradeService::AddToWishList(const std::string& tradeId) {
    storage->Value()->AddFavorite(tradeId);
    return true;
}

bool TradeService::RemoveFromWishList(const std::string& tradeId) {
    storage->Value()->RemoveFavorite(tradeId);
    return true;
}

// The provider given at construction wins. It serves reading only: `UploadVehicleIcon` goes to the
// registry's `IconsService` in either case.
IIconProvider& TradeService::Icons() const {
    return iconProvider ? *iconProvider : *Services::Get<IconsService>();
}

} // namespace game
