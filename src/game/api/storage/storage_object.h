#pragma once

#include "game/api/prices/shop_cart_general.h"

namespace game {

/// Who may read or write a storage object. The server enforces it.
enum class StoragePermission { None = 0, OwnerOnly = 1, Friends = 2, ClubMembers = 3, Public = 9 };

std::string ToReadableString(StoragePermission permission);

/// The header of one slot of free-form data. A player has one of each type. A reply without an owner is unreadable:
/// what the server keeps always has one.
struct UserStorageObjectMeta {
    std::optional<std::string> id; ///< given by the server, like the owner
    UID ownerID;
    std::string type;
    StoragePermission read = StoragePermission::None;
    StoragePermission write = StoragePermission::None;

    void Describe(Fields& fields) {
        fields("id", id);
        fields.Required("owner", ownerID);
        fields("type", type);
        fields("read", read);
        fields("write", write);
    }
};

template <class T>
struct UserStorageObject : UserStorageObjectMeta {
    std::shared_ptr<T> value; ///< shared with whoever edits it

    UserStorageObject CopyWithNewValue(std::shared_ptr<T> storageValue) const {
        return {*this, std::move(storageValue)};
    }

    void Describe(Fields& fields) {
        UserStorageObjectMeta::Describe(fields);
        fields("value", value);
    }
};

struct UserStorageObjectMetaList {
    std::vector<UserStorageObjectMeta> list;
    UID uid;

    void Describe(Fields& fields) {
        fields("list", list);
        fields("uid", uid);
    }
};

/// Names another player's object.
struct UserStorageObjectRequest {
    std::string id;
    UID ownerID;
    std::string type;
    StoragePermission read = StoragePermission::None;

    void Describe(Fields& fields) {
        fields("id", id);
        fields("owner", ownerID);
        fields("type", type);
        fields("read", read);
    }
};

/// An object together with the payment for what is new in it.
template <class T>
struct UserStorageBuyWithTransactionRequest {
    std::optional<UserStorageObject<T>> storage;
    WalletTransactionWithCart transaction;

    void Describe(Fields& fields) {
        fields("storage", storage);
        fields("transaction", transaction);
    }
};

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
