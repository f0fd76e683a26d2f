#pragma once

#include "server/api/call.h"

/// Free-form data that the game keeps on the server: one object for each player and type.
namespace server {

/// Each right but `None` includes the owner. Friends follow each other.
enum class StoragePermission { None = 0, OwnerOnly = 1, Friends = 2, ClubMembers = 3, Public = 9 };

struct StorageObject {
    std::string id;
    std::string owner;
    std::string type;
    StoragePermission read = StoragePermission::None;
    StoragePermission write = StoragePermission::None;
    Json value; ///< left out of lists

    void Describe(Fields& fields) {
        fields("id", id);
        fields("owner", owner);
        fields("type", type);
        fields("read", read);
        fields("write", write);
        fields("value", value);
    }
};

struct StorageList {
    std::vector<StorageObject> headers;
    std::string owner;

    void Describe(Fields& fields) {
        fields("list", headers);
        fields("uid", owner);
    }
};

/// An object saved together with a payment for what is new in it. The payment is given back as it came.
struct StoragePurchase {
    StorageObject storage;
    Json transaction;

    void Describe(Fields& fields) {
        fields("storage", storage);
        fields("transaction", transaction);
    }
};

// The caller's own objects, by type.
std::optional<StorageObject> GetMyObject(Call& call, const StorageObject& request);
/// The game also asks for this after a read that merely failed, so an existing object is returned untouched.
StorageObject CreateMyObject(Call& call, const StorageObject& object);
StorageObject SaveMyObject(Call& call, const StorageObject& object);
StorageList ListMyObjects(Call& call);
/// For the decorated garage: its new elements cost what the price list says, in the one currency the cart names.
StoragePurchase BuyAndSaveMyObject(Call& call, const StoragePurchase& purchase);

// Anybody's, by id or else by owner and type, as far as the stored rights allow.
StorageObject GetObject(Call& call, const StorageObject& request);
void SaveObject(Call& call, const StorageObject& object);
void DeleteObject(Call& call, const StorageObject& request);
StorageList ListObjects(Call& call, const std::string& owner);

} // namespace server
