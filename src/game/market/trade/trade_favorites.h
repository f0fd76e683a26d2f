#pragma once

#include "game/api/services.h"
#include "game/api/storage/storage_object.h"

namespace game {

/// The ids of the lots that the player marked, in the order they were marked, each once.
struct TradeFavoritesSaver {
    std::vector<std::string> tradeIds;

    const std::vector<std::string>& FavoritesIDs() const { return tradeIds; }
    bool HasFavorites() const { return !tradeIds.empty(); }
    bool IsFavorite(const std::string& tradeID) const { return std::ranges::count(tradeIds, tradeID) > 0; }
    void AddFavorite(const std::string& id);
    void RemoveFavorite(const std::string& id) { std::erase(tradeIds, id); }

    void Describe(Fields& fields) { fields("tradeIds", tradeIds); }
};

/// The player's favourite lots, kept on the server in one storage object of their own.
///
/// `Value()` is there from the start and stays the same record, so that screens may hold it. Until a load has
/// succeeded it is a stand-in that is never saved, since it would replace what is stored; the next load then adds to
/// what came from the server the ids marked meanwhile.
class TradeFavoritesStorage : public Object {
public:
    static constexpr char Key[] = "TradeFavoritesSaver";

    const std::shared_ptr<TradeFavoritesSaver>& Value() const { return favorites; }
    bool IsLoaded() const { return stored.id.has_value(); }

    /// Loads, or creates the object on the server when the player has none. Callers that overlap share one load;
    /// after a failure the next call tries again.
    Task<> LoadOrCreateNew();
    /// False when nothing was saved: the server did not answer, or nothing has been loaded yet.
    Task<bool> Save();

private:
    Task<> Load();

    std::shared_ptr<TradeFavoritesSaver> favorites = std::make_shared<TradeFavoritesSaver>();
    UserStorageObjectMeta stored{
        .type = Key, .read = StoragePermission::OwnerOnly, .write = StoragePermission::OwnerOnly};
    std::optional<Task<>> loading;
};

} // namespace game
