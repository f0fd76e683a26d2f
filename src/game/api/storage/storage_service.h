#pragma once

#include "engine/base/log.h"
#include "game/api/services.h"
#include "game/api/storage/storage_object.h"

namespace game {

/// Reads and writes storage objects whole. `T` is `UserStorageObjectMeta` or a record derived from it.
class StorageService : public IApiService {
public:
    template <class T>
    Task<std::optional<T>> GetMyStorageObject(std::string type) {
        return client->SendAsync<std::optional<T>>("player/storage/get/my", wire::MyStorageType{std::move(type)});
    }

    template <class T>
    Task<std::optional<T>> CreateStorageObject(const T& storageObject) {
        return client->SendAsync<std::optional<T>>("player/storage/create/my", storageObject);
    }

    template <class T>
    Task<std::optional<T>> SaveMyStorageObject(const T& storageObject) {
        return client->SendAsync<std::optional<T>>("player/storage/save/my", storageObject);
    }

    /// Fails when neither works. A failed read looks like a missing object, so the server never overwrites on creating.
    template <class T>
    Task<T> GetOrCreateMyStorageObject(T fallbackObject) {
        LogInfo("Get Storage with type: {}", fallbackObject.type);
        std::optional<T> stored = co_await GetMyStorageObject<T>(fallbackObject.type);
        if (!stored)
            stored = co_await CreateStorageObject(fallbackObject);
        if (!stored)
            throw Error("Get Or Create Storage failed");
        co_return *stored;
    }

    template <class T>
    Task<std::optional<T>> GetUserStorageObject(std::string type, UID uid) {
        const UserStorageObjectRequest request{"", std::move(uid), std::move(type), StoragePermission::Friends};
        return client->SendAsync<std::optional<T>>("player/storage/get/others", request);
    }

    template <class T>
    Task<bool> SaveUserStorageObject(const T& storageObject) {
        return client->SendAsync<bool>("player/storage/save", storageObject);
    }

    template <class T>
    Task<bool> DeleteStorageObject(const T& storageObject) {
        return client->SendAsync<bool>("player/storage/delete", storageObject);
    }

    Task<std::optional<UserStorageObjectMetaList>> ListUserStorageObject() {
        return client->GetAsync<std::optional<UserStorageObjectMetaList>>("player/storage/list");
    }

    Task<std::optional<UserStorageObjectMetaList>> ListUserStorageObject(const UID& uid) {
        return client->SendAsync<std::optional<UserStorageObjectMetaList>>("player/storage/list", uid);
    }
};

class StorageServiceWithShop : public StorageService {
public:
    /// Pays and saves in one request, so that neither happens without the other.
    template <class T, class Purchase = UserStorageBuyWithTransactionRequest<T>>
    Task<std::optional<Purchase>> BuyWithTransaction(WalletTransactionWithCart transaction,
                                                     UserStorageObject<T> storage) {
        return client->SendAsync<std::optional<Purchase>>("player/storage/buy/and/save",
                                                          Purchase{std::move(storage), std::move(transaction)});
    }
};

} // namespace game
