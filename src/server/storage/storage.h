#pragma once

#include "server/api/call.h"
#include "server/wallet/ledger.h"
#include "wire/storage/storage_purchase.h"

/// Free-form data that the game keeps on the server: one object for each player and type.
namespace server {

using wire::StoragePermission;
using StorageObject = wire::StorageObject<Json>;
using StorageList = wire::UserStorageObjectMetaList;
/// The payment is given back as it came.
using StoragePurchase = wire::StoragePurchase<Json>;

// The caller's own objects, by type.
std::optional<StorageObject> GetMyObject(Call& call, const wire::MyStorageType& request);
/// The game also asks for this after a read that merely failed, so an existing object is returned untouched.
StorageObject CreateMyObject(Call& call, const StorageObject& object);
StorageObject SaveMyObject(Call& call, const StorageObject& object);
StorageList ListMyObjects(Call& call);
/// A purchase for the decorated garage that has passed every check: its new elements are exactly the lines of a
/// cart that the server signed for this player and still keeps, and they cost that cart's whole total, in gold and
/// in money alike.
struct GarageOrder {
    StorageObject stored; ///< as it stands before the purchase
    std::string sign;     ///< of the cart, used up by the purchase
    std::vector<Charge> charges;
};
/// Every rule of `BuyAndSaveMyObject`, read from the request, the price list and the caller's wallet. It changes
/// nothing, so a preview can ask it.
GarageOrder CheckGaragePurchase(Call& call, const StoragePurchase& purchase);
StoragePurchase BuyAndSaveMyObject(Call& call, const StoragePurchase& purchase);

/// Whether a stored right lets the caller at what `owner` keeps.
bool MayAccess(Call& call, StoragePermission right, const std::string& owner);

// Anybody's, by id or else by owner and type, as far as the stored rights allow.
StorageObject GetObject(Call& call, const wire::UserStorageObjectRequest& request);
void SaveObject(Call& call, const StorageObject& object);
void DeleteObject(Call& call, const wire::UserStorageObjectRequest& request);
StorageList ListObjects(Call& call, const std::string& owner);

} // namespace server
