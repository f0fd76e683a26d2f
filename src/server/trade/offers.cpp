/*
 * Moves direct offers through their states, as rows of `direct_offers` whose gold sits in
 * `offersEscrowAccount` while they wait. Sending moves the gold in and adds a waiting row; a sale,
 * a withdrawal or a deletion moves it out again and records the new state through `Settle`. Each
 * of these changes checks the caller's side of the offer and its state before it touches gold or
 * cars, and a repeated request is recognised by the state already stored. The lists and previews
 * read the same rows, choosing them by side and state.
 */
#include "server/trade/offers.h"

#include "engine/base/random.h"
#include "server/followers/followers.h"
#include "server/vehicles/garage.h"
#include "server/wallet/ledger.h"

namespace server {
namespace {

/// What has become of an offer. Only a waiting one holds gold.
enum class OfferState { Waiting = 0, Withdrawn = 1, Deleted = 2, Sold = 3, Taken = 4 };

// The highest price itself is accepted, and it fits in a 32-bit `int`.
constexpr int highestOffer = 1'000'000'000;
// Applies to each list by itself, so `GetMyOffers` returns at most 600 offers over its three.
constexpr int longestOfferList = 200;

struct StoredOffer {
    std::string id;
    std::string vin;
    std::string model;
    std::string bidder;
    std::string owner;
    int price = 0;
    OfferState state{};
};

// The same order as the fields of `StoredOffer`. `SendOffer` adds `made_at` after these seven and
// binds its eight values in this order, so a new column has to be added in all three places.
#define OFFER_COLUMNS "id, vin, model, bidder, owner, price, state"

std::optional<StoredOffer> FindOffer(Call& call, const std::string& id) {
    return call.db.Find<StoredOffer>("SELECT " OFFER_COLUMNS " FROM direct_offers WHERE id = ?", id);
}

// Moves no gold and does not look at the old state: the caller must have found the offer waiting
// and paid its gold out. The time stored here orders the list of completed purchases.
void Settle(Call& call, const StoredOffer& offer, OfferState state) {
    call.db.Run("UPDATE direct_offers SET state = ?, settled_at = ? WHERE id = ?", state, call.now, offer.id);
}

/// Takes an offer of the caller's back, or deletes one made to the caller: either way its gold goes back to the
/// bidder. Pressed again, it answers as the first press did.
bool GiveGoldBack(Call& call, const StoredOffer& offer, OfferState state) {
    // A withdrawn offer of 500 that is withdrawn again gives true here, and the 500 does not leave
    // the escrow twice. If the owner deleted it first, the states differ and the check below
    // refuses the withdrawal.
    if (offer.state == state)
        return true;
    Require(offer.state == OfferState::Waiting);
    Transfer(call, offersEscrowAccount, offer.bidder, Currency::Gold, offer.price);
    Settle(call, offer, state);
    return true;
}

wire::CarBuyOffer<Json> ToShown(const StoredOffer& offer, const std::string& otherPlayer) {
    wire::CarBuyOffer<Json> shown{.id = offer.id, .uid = otherPlayer, .offerPrice = offer.price};
    shown.carData.carID = offer.model;
    shown.carData.vin = offer.vin;
    // `SellCar` has passed the car on by the time an offer is Sold, so the car then shows its
    // buyer, while `uid` still names the other player.
    shown.carData.uid = offer.state == OfferState::Sold ? offer.bidder : offer.owner;
    return shown;
}

// The query must take its three parameters in this order: player, state, limit. `received` tells
// which side the caller is on, so that the other one is shown.
std::vector<wire::CarBuyOffer<Json>> ListOffers(Call& call, Sql sql, OfferState state, bool received) {
    std::vector<wire::CarBuyOffer<Json>> shown;
    for (const StoredOffer& offer : call.db.All<StoredOffer>(sql, call.player, state, longestOfferList))
        shown.push_back(ToShown(offer, received ? offer.bidder : offer.owner));
    return shown;
}

// `related` is the caller's tie to the car through an offer, and it is required before the car is
// read.
wire::CarData<Json> PreviewOf(Call& call, const std::string& vin, bool related) {
    Require(related);
    return GetVehicle(call, vin);
}

} // namespace

bool SendOffer(Call& call, const BuyVehicleOfferDto& offer) {
    const std::string vin = offer.offerCarData.vin.ToString();
    const std::string owner = offer.otherUID.ToString();
    Require(owner != call.player && offer.offerPrice > 0 && offer.offerPrice <= highestOffer);
    // Looked up before any gold moves. With 500 waiting, another offer of 500 answers true and one
    // of 600 answers false, and neither adds a row or a transfer.
    if (const auto waiting =
            call.db.Find<int>("SELECT price FROM direct_offers WHERE vin = ? AND bidder = ? AND state = ?", vin,
                              call.player, OfferState::Waiting))
        return *waiting == offer.offerPrice;

    // Only for a car that its owner could sell, from a player whom the owner has not blocked.
    const std::string model = Require(call.db.Find<std::string>(
        "SELECT model FROM vehicles WHERE vin = ? AND owner = ? AND NOT on_market", vin, owner));
    Require(!HasBlocked(call, owner, call.player));
    Transfer(call, call.player, offersEscrowAccount, Currency::Gold, offer.offerPrice);
    call.db.Run("INSERT INTO direct_offers (" OFFER_COLUMNS ", made_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                engine::NewGuid(), vin, model, call.player, owner, offer.offerPrice, OfferState::Waiting, call.now);
    return true;
}

bool CancelOffer(Call& call, const SimpleOfferDto& request) {
    const StoredOffer offer = Require(FindOffer(call, request.offerID));
    Require(offer.bidder == call.player);
    return GiveGoldBack(call, offer, OfferState::Withdrawn);
}

bool DeleteOffer(Call& call, const SimpleOfferDto& request) {
    const StoredOffer offer = Require(FindOffer(call, request.offerID));
    Require(offer.owner == call.player);
    return GiveGoldBack(call, offer, OfferState::Deleted);
}

bool SellCar(Call& call, const SimpleOfferDto& request) {
    const StoredOffer offer = Require(FindOffer(call, request.offerID));
    Require(offer.owner == call.player);
    // Has to come before the ownership check: after the first sale the car is no longer the
    // caller's, so a retry would be refused there. Taken counts too, as the buyer may have
    // acknowledged the car in between.
    if (offer.state == OfferState::Sold || offer.state == OfferState::Taken)
        return true;
    Require(offer.state == OfferState::Waiting);
    // Checked anew, since the car may have changed hands or gone up on the market while the offer
    // waited.
    Require(
        call.db.Has("SELECT 1 FROM vehicles WHERE vin = ? AND owner = ? AND NOT on_market", offer.vin, call.player));
    // A player keeps a car to drive.
    Require(
        call.db.Has("SELECT 1 FROM vehicles WHERE owner = ? AND NOT on_market AND vin != ?", call.player, offer.vin));
    PassVehicle(call, offer.vin, call.player, offer.bidder, offer.id);
    Transfer(call, offersEscrowAccount, call.player, Currency::Gold, offer.price);
    Settle(call, offer, OfferState::Sold);
    return true;
}

// The car and the gold moved in `SellCar`, so only the state changes here. `Settle` is not used,
// which leaves `settled_at` at the time of the sale.
bool GetBoughtCar(Call& call, const std::string& offerID) {
    const StoredOffer offer = Require(FindOffer(call, offerID));
    Require(offer.bidder == call.player && (offer.state == OfferState::Sold || offer.state == OfferState::Taken));
    call.db.Run("UPDATE direct_offers SET state = ? WHERE id = ?", OfferState::Taken, offer.id);
    return true;
}

// Offers made or settled at the same moment are ordered by `rowid`, the later row first.
// Withdrawn, deleted and taken offers appear in none of the lists.
CarBuyOfferLists GetMyOffers(Call& call) {
    return {
        .received = ListOffers(call,
                               "SELECT " OFFER_COLUMNS " FROM direct_offers WHERE owner = ? AND state = ?"
                               " ORDER BY made_at DESC, rowid DESC LIMIT ?",
                               OfferState::Waiting, true),
        .sent = ListOffers(call,
                           "SELECT " OFFER_COLUMNS " FROM direct_offers WHERE bidder = ? AND state = ?"
                           " ORDER BY made_at DESC, rowid DESC LIMIT ?",
                           OfferState::Waiting, false),
        .completed = ListOffers(call,
                                "SELECT " OFFER_COLUMNS " FROM direct_offers WHERE bidder = ? AND state = ?"
                                " ORDER BY settled_at DESC, rowid DESC LIMIT ?",
                                OfferState::Sold, false),
    };
}

wire::CarData<Json> GetCarPreviewFromOffers(Call& call, const std::string& vin) {
    return PreviewOf(call, vin,
                     call.db.Has("SELECT 1 FROM direct_offers WHERE vin = ? AND owner = ? AND state = ?", vin,
                                 call.player, OfferState::Waiting));
}

wire::CarData<Json> GetCarPreviewFromSent(Call& call, const std::string& vin) {
    return PreviewOf(call, vin,
                     call.db.Has("SELECT 1 FROM direct_offers WHERE vin = ? AND bidder = ? AND state = ?", vin,
                                 call.player, OfferState::Waiting));
}

// Taken counts as well as Sold, so the preview still works once the purchase has left the
// completed list.
wire::CarData<Json> GetCarPreviewFromSold(Call& call, const std::string& vin) {
    return PreviewOf(call, vin,
                     call.db.Has("SELECT 1 FROM direct_offers WHERE vin = ? AND bidder = ? AND state IN (?, ?)", vin,
                                 call.player, OfferState::Sold, OfferState::Taken));
}

} // namespace server
