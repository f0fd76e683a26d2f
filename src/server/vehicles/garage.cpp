/*
 * Stores players' cars as rows of `vehicles` and finds them by VIN, with `call.player` as the
 * caller. A car enters through `AddToMyGarage` and changes hands through `PassVehicle`, while
 * `RetireVin` leaves a mark in `retired_vins` that later additions consult. Both garage lists
 * share one query, and a single car is put together from its row and the `likes` table. Ownership
 * is mostly a condition of the SQL itself, so a car of somebody else is refused like one that does
 * not exist.
 */
#include "server/vehicles/garage.h"

#include "server/api/shown_text.h"

namespace server {
namespace {

constexpr size_t longestName = 64;

// The last column says whether the car is hidden. A private car is hidden from other callers but
// not from its owner, and a car on the market is hidden from both. Cars bought at the same moment
// keep a steady order by `rowid`.
Garage ListGarage(Call& call, const std::string& owner) {
    return {owner, call.db.All<wire::SimpleMetaVehicleData>(
                       "SELECT model, vin, name, (SELECT count(*) FROM likes WHERE likes.vin = vehicles.vin),"
                       " on_market OR (private AND owner != ?) FROM vehicles WHERE owner = ? ORDER BY bought_at, rowid",
                       call.player, owner)};
}

} // namespace

std::string OwnerOf(Call& call, const std::string& vin) {
    return Require(call.db.Find<std::string>("SELECT owner FROM vehicles WHERE vin = ?", vin));
}

bool IsMyVehicle(Call& call, const std::string& vin) {
    return call.db.Has("SELECT 1 FROM vehicles WHERE vin = ? AND owner = ?", vin, call.player);
}

bool IsVinFree(Call& call, const std::string& vin) {
    return !call.db.Has("SELECT 1 FROM vehicles WHERE vin = ? UNION SELECT 1 FROM retired_vins WHERE vin = ?", vin,
                        vin);
}

void AddToMyGarage(Call& call, const std::string& model, const std::string& vin, const Json& build,
                   const std::vector<StaticProp>& statics) {
    // A retired VIN may have no row in `vehicles` any more, so the insert below would not run into
    // it. A VIN still in use is caught there instead: the conflict inserts nothing, and `Require`
    // refuses the zero.
    Require(!call.db.Has("SELECT 1 FROM retired_vins WHERE vin = ?", vin));
    // A new car has its model's facts, and none of the properties that its owner may give it later.
    Require(call.db.Run("INSERT INTO vehicles (vin, model, owner, bought_at, private, statics, tuning)"
                        " VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING",
                        vin, model, call.player, call.now, build.At("isHidden") == Json(true), statics, build));
}

void PassVehicle(Call& call, const std::string& vin, const std::string& seller, const std::string& buyer,
                 const std::string& deal) {
    // Looking for the seller as the owner is also the check that the car is the seller's.
    auto history = Require(call.db.Find<std::vector<wire::OwnerMeta>>(
        "SELECT earlier_owners FROM vehicles WHERE vin = ? AND owner = ?", vin, seller));
    history.push_back({.uid = seller, .transactionID = deal, .boughtTime = call.now});
    // The new `bought_at` puts the car last in the buyer's garage, and the seller's privacy does
    // not carry over.
    Require(call.db.Run("UPDATE vehicles SET owner = ?, on_market = 0, private = 0, bought_at = ?, earlier_owners = ?"
                        " WHERE vin = ?",
                        buyer, call.now, history, vin) == 1);
}

void RetireVin(Call& call, const std::string& vin) {
    call.db.Run("INSERT OR IGNORE INTO retired_vins VALUES (?, ?)", vin, call.now);
}

Garage GetMyGarage(Call& call) {
    return ListGarage(call, call.player);
}

Garage GetGarage(Call& call, const std::string& player) {
    // Without this, an unknown player would look like one with an empty garage.
    Require(call.db.Has("SELECT 1 FROM players WHERE id = ?", player));
    return ListGarage(call, player);
}

Vehicle GetMyVehicle(Call& call, const std::string& vin) {
    Require(IsMyVehicle(call, vin));
    return GetVehicle(call, vin);
}

Vehicle GetVehicle(Call& call, const std::string& vin) {
    struct Stored {
        std::string model;
        std::string owner;
        Json tuning;
        bool onMarket = false;
        DateTime boughtAt;
        std::vector<wire::OwnerMeta> earlierOwners;
        std::vector<StaticProp> statics;
    };
    // The columns stand in the order of the fields of `Stored`.
    Stored stored = Require(call.db.Find<Stored>(
        "SELECT model, owner, tuning, on_market, bought_at, earlier_owners, statics FROM vehicles WHERE vin = ?", vin));
    Vehicle vehicle;
    vehicle.carID = std::move(stored.model);
    vehicle.vin = vin;
    vehicle.uid = std::move(stored.owner);
    vehicle.tuning = std::move(stored.tuning);
    vehicle.inTrade = stored.onMarket;
    vehicle.buyTime = stored.boughtAt;
    vehicle.likedBy = call.db.All<wire::UID>("SELECT player FROM likes WHERE vin = ? ORDER BY rowid", vin);
    // Counted from the list just read, so the number and the names agree.
    vehicle.likes = static_cast<int>(vehicle.likedBy->size());
    vehicle.ownersHistory = std::move(stored.earlierOwners);
    vehicle.staticProps = std::move(stored.statics);
    return vehicle;
}

void RenameVehicle(Call& call, const VehicleName& request) {
    Require(IsFitToShow(request.name) && engine::TextLength(request.name) <= longestName);
    // A car on sale is untouchable until its lot settles, and its lot goes on showing the name it was offered under.
    Require(call.db.Run("UPDATE vehicles SET name = ? WHERE vin = ? AND owner = ? AND NOT on_market", request.name,
                        request.vin, call.player));
}

} // namespace server
