#include "server/storage/storage.h"

#include "engine/base/random.h"
#include "server/catalogue/catalogue.h"
#include "server/clubs/clubs.h"
#include "server/followers/followers.h"
#include "server/wallet/ledger.h"

namespace server {
namespace {

constexpr size_t longestType = 64;
constexpr std::string_view garageType = "GarageCustomizeStorage";
constexpr std::string_view elementPriceList = "BuildingElementsDB";

struct GarageElement {
    std::string id;

    void Describe(Fields& fields) { fields("id", id); }
};

struct DecoratedGarage {
    std::vector<GarageElement> elements;

    void Describe(Fields& fields) { fields("elements", elements); }
};

std::multiset<std::string> GarageElements(const Json& value) {
    std::multiset<std::string> ids;
    if (!value.IsNull())
        for (const GarageElement& element : ReadRequest<DecoratedGarage>(value.Dump()).elements)
            ids.insert(element.id);
    return ids;
}

/// What `after` holds more of than `before`.
std::multiset<std::string> NewGarageElements(const Json& before, const Json& after) {
    std::multiset<std::string> added;
    std::ranges::set_difference(GarageElements(after), GarageElements(before), std::inserter(added, added.end()));
    return added;
}

struct CartTotal {
    std::map<std::string, int> price;

    void Describe(Fields& fields) { fields("price", price); }
};

struct StoragePayment {
    std::string source;
    std::string target;
    std::optional<CartTotal> cart;

    void Describe(Fields& fields) {
        fields("sourceWallet", source);
        fields("targetWallet", target);
        fields("cart", cart);
    }
};

/// Moving and removing the garage's elements is free, but new ones have to be bought.
void RequireNothingUnpaid(std::string_view type, const Json& before, const Json& after) {
    Require(type != garageType || std::ranges::includes(GarageElements(before), GarageElements(after)));
}

bool IsAllowed(Call& call, StoragePermission right, const std::string& owner) {
    const bool isOwner = owner == call.player;
    switch (right) {
    case StoragePermission::OwnerOnly: return isOwner;
    case StoragePermission::Friends: return isOwner || AreFriends(call, owner, call.player);
    case StoragePermission::ClubMembers: return isOwner || ShareClub(call, owner, call.player);
    case StoragePermission::Public: return true;
    default: return false;
    }
}

std::optional<StorageObject> FindObject(Call& call, const std::string& owner, const std::string& type) {
    return call.db.Find<StorageObject>(
        "SELECT id, owner, type, read, write, value FROM storage_objects WHERE owner = ? AND type = ?", owner, type);
}

StorageObject RequireObject(Call& call, const StorageObject& request) {
    if (request.id.empty())
        return Require(FindObject(call, request.owner, request.type));
    return Require(call.db.Find<StorageObject>(
        "SELECT id, owner, type, read, write, value FROM storage_objects WHERE id = ?", request.id));
}

StorageObject Write(Call& call, const StorageObject& object) {
    const std::string value = object.value.Dump();
    Require(engine::IsEnumerator(object.read) && engine::IsEnumerator(object.write) &&
            value.size() <= call.limits.storageObjectBytes);
    call.db.Run("REPLACE INTO storage_objects VALUES (?, ?, ?, ?, ?, ?)", object.id, object.owner, object.type,
                object.read, object.write, value);
    return object;
}

StorageList ListHeaders(Call& call, const std::string& owner) {
    return {call.db.All<StorageObject>(
                "SELECT id, owner, type, read, write FROM storage_objects WHERE owner = ? ORDER BY type", owner),
            owner};
}

} // namespace

std::optional<StorageObject> GetMyObject(Call& call, const StorageObject& request) {
    return FindObject(call, call.player, request.type);
}

StorageObject CreateMyObject(Call& call, const StorageObject& object) {
    if (const std::optional<StorageObject> existing = GetMyObject(call, object))
        return *existing;

    Require(!object.type.empty() && object.type.size() <= longestType);
    Require(call.db.One<int>("SELECT count(*) FROM storage_objects WHERE owner = ?", call.player) <
            call.limits.storageObjects);
    RequireNothingUnpaid(object.type, Json(), object.value);
    return Write(call, {engine::NewGuid(), call.player, object.type, object.read, object.write, object.value});
}

StorageObject SaveMyObject(Call& call, const StorageObject& object) {
    const std::optional<StorageObject> stored = GetMyObject(call, object);
    if (!stored)
        return CreateMyObject(call, object);

    // Without the id it is the empty default of a game whose load failed, and would wipe the real one.
    Require(object.id == stored->id);
    RequireNothingUnpaid(stored->type, stored->value, object.value);
    return Write(call, {stored->id, call.player, stored->type, object.read, object.write, object.value});
}

StoragePurchase BuyAndSaveMyObject(Call& call, const StoragePurchase& purchase) {
    const StorageObject& object = purchase.storage;
    const StorageObject stored = Require(GetMyObject(call, object));
    Require(stored.type == garageType && object.id == stored.id);
    const auto payment = ReadRequest<StoragePayment>(purchase.transaction.Dump());
    Require(payment.source == "Me" && payment.target == accounts::garageShop && payment.cart);
    // A cart lists every currency, and pays in the one that is not zero.
    std::map<std::string, int> paid = payment.cart->price;
    std::erase_if(paid, [](const auto& entry) { return entry.second == 0; });
    Require(paid.size() == 1);

    const std::multiset<std::string> added = NewGarageElements(stored.value, object.value);
    Require(!added.empty());
    int gold = 0;
    int money = 0;
    for (const std::string& id : added) {
        const Price price = Require(call.catalogue.FindPrice(std::string(elementPriceList), id));
        gold += price.GoldToPay();
        money += price.MoneyToPay();
    }
    // An element without a price in one currency is sold for the other.
    const auto& [key, amount] = *paid.begin();
    if (key == "Gold") {
        Require(gold > 0 && amount == gold);
        Spend(call, accounts::garageShop, Currency::Gold, gold);
    } else {
        Require(key == "Money" && money > 0 && amount == money);
        Spend(call, accounts::garageShop, Currency::Money, money);
    }
    return {Write(call, {stored.id, call.player, stored.type, object.read, object.write, object.value}),
            purchase.transaction};
}

StorageList ListMyObjects(Call& call) {
    return ListHeaders(call, call.player);
}

StorageObject GetObject(Call& call, const StorageObject& request) {
    StorageObject stored = RequireObject(call, request);
    Require(IsAllowed(call, stored.read, stored.owner));
    return stored;
}

void SaveObject(Call& call, const StorageObject& object) {
    StorageObject stored = RequireObject(call, object);
    Require(IsAllowed(call, stored.write, stored.owner));
    RequireNothingUnpaid(stored.type, stored.value, object.value);
    stored.value = object.value;
    Write(call, stored);
}

void DeleteObject(Call& call, const StorageObject& request) {
    const StorageObject stored = RequireObject(call, request);
    Require(IsAllowed(call, stored.write, stored.owner));
    call.db.Run("DELETE FROM storage_objects WHERE id = ?", stored.id);
}

StorageList ListObjects(Call& call, const std::string& owner) {
    StorageList list = ListHeaders(call, owner);
    std::erase_if(list.headers, [&](const StorageObject& header) { return !IsAllowed(call, header.read, owner); });
    return list;
}

} // namespace server
