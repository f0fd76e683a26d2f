#pragma once

#include "game/api/storage/storage_service.h"

namespace game {

namespace typed {

/// The base of a service that keeps the player's own object of one type. Callers edit the payload in place and
/// then save. The payload is never null.
template <class T>
class StorageService : public IService {
public:
    struct Outcome {
        bool success = false;
        std::shared_ptr<T> payload;            ///< the server's after a success, else what it was
        WalletTransactionWithCart transaction; ///< after a purchase
    };

    explicit StorageService(std::shared_ptr<StorageServiceWithShop> storageService)
        : service(std::move(storageService)) {}

    void InitService() override { currentValue = initialStorage = InitStorage(); }

    /// Gives the default payload when the server has none to give; `IsLoaded` tells which it was.
    Task<std::shared_ptr<T>> LoadOrCreateNew() {
        try {
            Adopt(co_await service->GetOrCreateMyStorageObject(initialStorage));
        } catch (const std::exception&) {
            currentValue = initialStorage;
        }
        co_return currentValue.value;
    }

    bool IsLoaded() const { return currentValue.id.has_value(); }

    /// Sends nothing until a load has succeeded: the default payload would stand in for what is stored.
    Task<Outcome> Save() {
        if (!IsLoaded())
            co_return Outcome{false, currentValue.value};
        const auto stored = co_await service->SaveMyStorageObject(currentValue);
        if (stored)
            Adopt(*stored);
        co_return Outcome{stored.has_value(), currentValue.value};
    }

protected:
    /// The type, the rights and an empty payload.
    virtual UserStorageObject<T> InitStorage() const = 0;

    /// Like `Save`, only after a load.
    Task<Outcome> BuyWithTransaction(WalletTransactionWithCart transaction, std::shared_ptr<T> storageToSave) {
        if (!IsLoaded())
            co_return Outcome{false, currentValue.value};
        const auto reply =
            co_await service->BuyWithTransaction(transaction, currentValue.CopyWithNewValue(storageToSave));
        if (!reply || !reply->storage)
            co_return Outcome{false, currentValue.value};
        Adopt(*reply->storage);
        co_return Outcome{true, currentValue.value, reply->transaction};
    }

    UserStorageObject<T> currentValue;

private:
    /// Keeps the payload that callers already hold, so that their edits go into what the next save sends.
    void Adopt(const UserStorageObject<T>& stored) {
        const bool held = currentValue.value && currentValue.value != initialStorage.value;
        const std::shared_ptr<T> payload = held ? currentValue.value : std::make_shared<T>();
        *payload = stored.value ? *stored.value : *InitStorage().value;
        currentValue = stored.CopyWithNewValue(payload);
    }

    std::shared_ptr<StorageServiceWithShop> service;
    UserStorageObject<T> initialStorage;
};

} // namespace typed

} // namespace game
