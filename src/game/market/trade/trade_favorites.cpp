/*
 * Keeps the player's marked lot ids in step with one object on the server. A load merges into the
 * record that screens already hold, and a save sends that record under the metadata which the load
 * left in `stored`.
 */
#include "game/market/trade/trade_favorites.h"

#include "game/api/storage/storage_service.h"

namespace game {

void TradeFavoritesSaver::AddFavorite(const std::string& id) {
    if (!IsFavorite(id))
        tradeIds.push_back(id);
}

Task<> TradeFavoritesStorage::LoadOrCreateNew() {
    if (IsLoaded())
        co_return;
    // A finished task while `stored` still has no id means that the last load failed, so a new one
    // starts. An unfinished task is awaited instead of sending a second request.
    if (!loading || loading->IsDone())
        loading = Load();
    co_await *loading;
}

Task<> TradeFavoritesStorage::Load() {
    LogInfo("LOAD: TradeFavoritesSaver");
    const UserStorageObject<TradeFavoritesSaver> fallback{stored, std::make_shared<TradeFavoritesSaver>()};
    try {
        const UserStorageObject<TradeFavoritesSaver> loaded =
            co_await Services::Get<StorageService>()->GetOrCreateMyStorageObject(fallback);
        // Stored ids come first, then new marks: stored a, b with marks b, c gives a, b, c.
        const std::vector<std::string> markedMeanwhile = std::move(favorites->tradeIds);
        favorites->tradeIds = loaded.value ? loaded.value->tradeIds : std::vector<std::string>();
        for (const std::string& id : markedMeanwhile)
            favorites->AddFavorite(id);
        // Set last, since this id is what lets `Save` write.
        stored = loaded;
    } catch (const std::exception&) {
        LogInfo("LOAD: TradeFavoritesSaver failed, create a new one");
    }
}

Task<bool> TradeFavoritesStorage::Save() {
    if (!IsLoaded())
        co_return false;
    LogInfo("TradeFavoritesStorage: Start save...");
    const auto reply = co_await Services::Get<StorageService>()->SaveMyStorageObject(
        UserStorageObject<TradeFavoritesSaver>{stored, favorites});
    if (!reply)
        LogInfo("TradeFavoritesStorage: Save failed");
    co_return reply.has_value();
}

} // namespace game
