#pragma once

#include "engine/base/log.h"
#include "game/api/services.h"
#include "game/api/storage/storage_object.h"

namespace game {

/// A stored object as a reply. What the server keeps always has an owner, so an owner given as null makes the whole
/// reply unreadable, like any other broken reply: the client reports it, and the caller gets nothing.
template <class T>
struct StoredReply {
    std::optional<T> object;
};

/// Reads and writes storage objects whole. `T` is `UserStorageObjectMeta` or a record derived from it.
class StorageService : public IApiService {
public:
    template <class T>
    Task<std::optional<T>> GetMyStorageObject(std::string type) {
        co_return (
            co_await client->SendAsync<StoredReply<T>>("player/storage/get/my", wire::MyStorageType{std::move(type)}))
            .object;
    }

    template <class T>
    Task<std::optional<T>> CreateStorageObject(T storageObject) {
        co_return (co_await client->SendAsync<StoredReply<T>>("player/storage/create/my", storageObject)).object;
    }

    template <class T>
    Task<std::optional<T>> SaveMyStorageObject(T storageObject) {
        co_return (co_await client->SendAsync<StoredReply<T>>("player/storage/save/my", storageObject)).object;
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
        co_return (co_await client->SendAsync<StoredReply<T>>("player/storage/get/others", request)).object;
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

namespace engine {

template <class T>
struct JsonCodec<game::StoredReply<T>> {
    static Json Write(const game::StoredReply<T>& reply, const JsonSettings& settings) {
        return ToJson(reply.object, settings);
    }
    static void Read(const Json& json, game::StoredReply<T>& reply, const JsonSettings& settings) {
        if (const Json* owner = json.IsObject() ? json.Find("owner") : nullptr; owner && owner->IsNull())
            throw JsonError("is null", "owner");
        ReadJson(json, reply.object, settings);
    }
};

} // namespace engine
