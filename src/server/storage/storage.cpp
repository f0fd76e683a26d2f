/*
 * Keeps one JSON value for each player and type as a row of `storage_objects`, and applies the
 * rights stored with it. A request looks up its row, passes the check of rights or of the id, then
 * the garage rules, and ends in one function that rewrites the whole row. The decorated garage is
 * the special case: a plain save may keep, change or drop elements, while new ones come in through
 * a purchase that matches them with a signed cart. The caller's identity comes from the call and
 * not from the request.
 */
#include "server/storage/storage.h"

#include "engine/base/random.h"
#include "server/catalogue/catalogue.h"
#include "server/clubs/clubs.h"
#include "server/followers/followers.h"
#include "server/wallet/ledger.h"
#include "server/wallet/signed_carts.h"
#include "wire/prices/price_list.h"
#include "wire/storage/decorated_garage.h"

namespace server {
namespace {

// Counted in bytes: 64 pass and 65 do not. Checking it on creation is enough, because later saves
// take the type from the stored row.
constexpr size_t longestType = 64;
constexpr std::string_view garageType = wire::decoratedGarageType;
constexpr std::string_view elementPriceList = wire::price_lists::buildingElements;

// The price rules need the id alone. What else an element carries stays in the raw JSON, and it is
// that JSON which gets stored, not this parsed form.
struct GarageElement {
    std::string id;

    void Describe(Fields& fields) { fields("id", id); }
};

using DecoratedGarage = wire::DecoratedGarage<GarageElement>;

// A multiset, because a garage may hold several copies of one element and each copy counts when it
// comes to paying.
std::multiset<std::string> GarageElements(const Json& value) {
    std::multiset<std::string> ids;
    // A null value stands for a garage that does not exist yet and gives an empty set.
    if (!value.IsNull())
        for (const GarageElement& element : ReadRequest<DecoratedGarage>(value.Dump()).elements)
            ids.insert(element.id);
    return ids;
}

/// What `after` holds more of than `before`.
std::multiset<std::string> NewGarageElements(const Json& before, const Json& after) {
    std::multiset<std::string> added;
    // Both sides have to be sorted, which a multiset is. Copies are counted: `after` {a, a, b}
    // against `before` {a} leaves {a, b}.
    std::ranges::set_difference(GarageElements(after), GarageElements(before), std::inserter(added, added.end()));
    return added;
}

/// A garage holds a bounded number of elements, each one the price list sells. An element that the list has
/// dropped since it was stored may stay.
void RequireSoundGarage(Call& call, const Json& before, const Json& after) {
    const std::multiset<std::string> elements = GarageElements(after);
    Require(elements.size() <= wire::mostGarageElements);
    const std::multiset<std::string> stored = GarageElements(before);
    // This asks whether the id was there before, not how often. How many copies may be added is
    // settled by the callers, which compare whole multisets.
    for (const std::string& id : elements)
        Require(stored.contains(id) || call.catalogue.FindPrice(std::string(elementPriceList), id).has_value());
}

/// Moving and removing the garage's elements is free, but new ones have to be bought.
void RequireNothingUnpaid(Call& call, std::string_view type, const Json& before, const Json& after) {
    if (type != garageType)
        return;
    RequireSoundGarage(call, before, after);
    // Copies count here too: a stored {a, a, b} allows {a, b} but not {a, b, b}. With nothing
    // stored, just an empty garage passes.
    Require(std::ranges::includes(GarageElements(before), GarageElements(after)));
}

/// An object as a row of the table holds it.
struct StoredObject {
    // The SELECTs name their columns in the order of these fields. A listing leaves out the last
    // one, so `value` is then not filled from the table.
    std::string id;
    std::string owner;
    std::string type;
    StoragePermission read{};
    StoragePermission write{};
    Json value;

    // Moves the value out, so it can be called on a row that is given up; the small fields are
    // copied.
    StorageObject ToObject() && { return {{id, owner, type, read, write}, std::move(value)}; }
};

std::optional<StorageObject> FindObject(Call& call, const std::string& owner, const std::string& type) {
    // One row at most, because the table declares (owner, type) unique.
    auto row = call.db.Find<StoredObject>(
        "SELECT id, owner, type, read, write, value FROM storage_objects WHERE owner = ? AND type = ?", owner, type);
    return row ? std::optional(std::move(*row).ToObject()) : std::nullopt;
}

/// By the id, or else by owner and type.
StorageObject RequireObject(Call& call, const std::string& id, const wire::UID& owner, const std::string& type) {
    // A given id wins, and the owner and type of the request are then ignored. That is why callers
    // check the rights against the owner in the row that comes back, not the one in the request.
    if (id.empty())
        return Require(FindObject(call, owner.ToString(), type));
    return Require(call.db.Find<StoredObject>(
                       "SELECT id, owner, type, read, write, value FROM storage_objects WHERE id = ?", id))
        .ToObject();
}

// Callers pass the id, owner and type that the server made or has stored; the rights and the value
// may come straight from a request, so those are checked here, before the table is touched.
StorageObject Write(Call& call, const StorageObject& object) {
    const std::string value = object.value.Dump();
    // The size is that of the dumped text, exactly what gets stored, and a value right at the
    // limit still fits.
    Require(engine::IsEnumerator(object.read) && engine::IsEnumerator(object.write) &&
            value.size() <= call.limits.storageObjectBytes);
    // REPLACE removes a row that clashes by id or by (owner, type) before it inserts, so every
    // column has to be given anew.
    call.db.Run("REPLACE INTO storage_objects VALUES (?, ?, ?, ?, ?, ?)", object.id.value_or(""), object.ownerID,
                object.type, object.read, object.write, value);
    return object;
}

StorageList ListHeaders(Call& call, const std::string& owner) {
    std::vector<wire::UserStorageObjectMeta> headers;
    // The values are not selected, so a listing does not load the contents of large objects.
    // `push_back` keeps just the header part of each object.
    for (StoredObject& row : call.db.All<StoredObject>(
             "SELECT id, owner, type, read, write FROM storage_objects WHERE owner = ? ORDER BY type", owner))
        headers.push_back(std::move(row).ToObject());
    return {std::move(headers), owner};
}

} // namespace

bool MayAccess(Call& call, StoragePermission right, const std::string& owner) {
    const bool isOwner = owner == call.player;
    // An owner passes under each of the four rights, and the friend or club lookup runs only for
    // somebody else. A stored number that is none of them falls to the default and is refused,
    // even for the owner.
    switch (right) {
    case StoragePermission::OwnerOnly: return isOwner;
    case StoragePermission::Friends: return isOwner || AreFriends(call, owner, call.player);
    case StoragePermission::ClubMembers: return isOwner || ShareClub(call, owner, call.player);
    case StoragePermission::Public: return true;
    default: return false;
    }
}

std::optional<StorageObject> GetMyObject(Call& call, const wire::MyStorageType& request) {
    return FindObject(call, call.player, request.type);
}

StorageObject CreateMyObject(Call& call, const StorageObject& object) {
    // This comes before the checks, so that a repeated request gets its object back even when the
    // player has reached the limit.
    if (const std::optional<StorageObject> existing = GetMyObject(call, {object.type}))
        return *existing;

    Require(!object.type.empty() && object.type.size() <= longestType);
    // Counted before the insert, hence the strict comparison: with a limit of 10, the tenth object
    // passes while nine are stored, and the eleventh is refused.
    Require(call.db.One<int>("SELECT count(*) FROM storage_objects WHERE owner = ?", call.player) <
            call.limits.storageObjects);
    // Nothing is stored yet, so a new garage has to start empty; its first elements are bought
    // afterwards.
    RequireNothingUnpaid(call, object.type, Json(), object.value);
    // The id and the owner are set here, whatever the request says.
    return Write(call, {{engine::NewGuid(), call.player, object.type, object.read, object.write}, object.value});
}

StorageObject SaveMyObject(Call& call, const StorageObject& object) {
    const std::optional<StorageObject> stored = GetMyObject(call, {object.type});
    if (!stored)
        return CreateMyObject(call, object);

    // Without the id it is the empty default of a game whose load failed, and would wipe the real one.
    Require(object.id == stored->id);
    RequireNothingUnpaid(call, stored->type, stored->value, object.value);
    // The owner may change the rights along with the value, but the id and the type stay those of
    // the row.
    return Write(call, {{stored->id, call.player, stored->type, object.read, object.write}, object.value});
}

GarageOrder CheckGaragePurchase(Call& call, const StoragePurchase& purchase) {
    Require(purchase.storage.has_value());
    const StorageObject& object = *purchase.storage;
    // The garage is read from the table, so what counts as new is measured against the server's
    // own copy.
    GarageOrder order{.stored = Require(GetMyObject(call, {object.type}))};
    Require(order.stored.type == garageType && object.id == order.stored.id);
    const wire::WalletTransactionWithCart& payment = purchase.transaction;
    // The payment must name the caller's own wallet as the source and the garage shop as the
    // target, the same account that the purchase later pays.
    Require(payment.sourceWalletID == wire::accounts::me && payment.targetWalletID == accounts::garageShop &&
            payment.cart && payment.cart->sign);
    RequireSoundGarage(call, order.stored.value, object.value);

    // What is paid is what the server priced and signed; of the cart the game sends back, only the signature counts.
    order.sign = *payment.cart->sign;
    const SignedCart cart = Require(FindSignedCart(call, order.sign));
    Require(cart.vin.empty());
    std::multiset<std::string> signedElements;
    for (const wire::ShopCartGeneralItem& line :
         engine::FromJsonText<std::vector<wire::ShopCartGeneralItem>>(cart.lines)) {
        Require(line.type == elementPriceList);
        // One line stands for one element, so two copies of the same id need two lines.
        signedElements.insert(line.id);
    }
    const std::multiset<std::string> added = NewGarageElements(order.stored.value, object.value);
    // Equal in both directions: with {a, c} stored and {a, b, b} asked for, the cart must hold
    // exactly b and b. Dropping c in the same save needs no line.
    Require(!added.empty() && added == signedElements);

    // The whole total, in both currencies: the game checks only the gold before it asks.
    order.charges = cart.Charges();
    Require(!order.charges.empty());
    for (const Charge& charge : order.charges)
        RequireAffordable(call, charge);
    return order;
}

StoragePurchase BuyAndSaveMyObject(Call& call, const StoragePurchase& purchase) {
    const GarageOrder order = CheckGaragePurchase(call, purchase);
    const StorageObject& object = *purchase.storage;
    // Nothing has changed up to here, since the check only reads. The charges spent below are
    // those just found affordable, taken from the signed cart and not from the request.
    UseSignedCart(call, order.sign);
    for (const Charge& charge : order.charges)
        Spend(call, accounts::garageShop, charge.currency, charge.amount);
    return {Write(call, {{order.stored.id, call.player, order.stored.type, object.read, object.write}, object.value}),
            purchase.transaction};
}

StorageList ListMyObjects(Call& call) {
    return ListHeaders(call, call.player);
}

StorageObject GetObject(Call& call, const wire::UserStorageObjectRequest& request) {
    StorageObject stored = RequireObject(call, request.id, request.ownerID, request.type);
    Require(MayAccess(call, stored.read, stored.ownerID.ToString()));
    return stored;
}

void SaveObject(Call& call, const StorageObject& object) {
    StorageObject stored = RequireObject(call, object.id.value_or(""), object.ownerID, object.type);
    // Saving asks for the write right, which is stored apart from the read right.
    Require(MayAccess(call, stored.write, stored.ownerID.ToString()));
    RequireNothingUnpaid(call, stored.type, stored.value, object.value);
    // The value is all that is taken from the request. Somebody else with the right to write can
    // therefore not change the rights, the type or the owner.
    stored.value = object.value;
    Write(call, stored);
}

void DeleteObject(Call& call, const wire::UserStorageObjectRequest& request) {
    const StorageObject stored = RequireObject(call, request.id, request.ownerID, request.type);
    Require(MayAccess(call, stored.write, stored.ownerID.ToString()));
    // Deletes by the id of the row that was found, because the request may have named just the
    // owner and type.
    call.db.Run("DELETE FROM storage_objects WHERE id = ?", stored.id.value_or(""));
}

StorageList ListObjects(Call& call, const std::string& owner) {
    StorageList list = ListHeaders(call, owner);
    // The rights are judged header by header, so a caller sees a shorter list rather than an
    // error.
    std::erase_if(list.list, [&](const auto& header) { return !MayAccess(call, header.read, owner); });
    return list;
}

} // namespace server
