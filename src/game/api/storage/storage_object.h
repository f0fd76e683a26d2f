/*
 * Brings the wire records for stored objects into the game's namespace, and adds a request that
 * joins a cart with the object to store.
 */
#pragma once

#include "game/api/prices/shop_cart_general.h"
#include "wire/storage/storage_purchase.h"

namespace game {

using wire::StoragePermission;

std::string ToReadableString(StoragePermission permission);

using wire::UserStorageObjectMeta;
using wire::UserStorageObjectMetaList;
using wire::UserStorageObjectRequest;

template <class T>
using UserStorageObject = wire::StorageObject<std::shared_ptr<T>>;

/// An object together with the payment for what is new in it.
template <class T>
using UserStorageBuyWithTransactionRequest = wire::StoragePurchase<std::shared_ptr<T>>;

// Either part may be absent. The keys in `Describe` are the names used in the JSON, so renaming
// one changes what is exchanged.
template <class T>
struct UserStorageBuyWithCartRequest {
    std::optional<ShopCartGeneral> cart;
    std::optional<UserStorageObject<T>> storage;

    void Describe(Fields& fields) {
        fields("cart", cart);
        fields("storage", storage);
    }
};

} // namespace game
