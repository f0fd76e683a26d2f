/*
 * Runs the vehicle auction: lots are opened, searched, bid on, bought at once, cancelled and
 * settled, with the state kept in the trade_lots and trade_offers tables and in the on_market flag
 * of vehicles. A bid moves gold from the player to the escrow account, and from there it goes back
 * to the bidder or on to the seller and the fee account. No timer here ends a lot: one whose time
 * is over stays Open until a call such as CloseLot, TakeVehicle, TakeGold or ReturnMyOffer passes
 * it to Settle. Bids and sold prices include the fee, while a lot's own prices do not.
 */
#include "server/trade/market.h"

#include "engine/base/random.h"
#include "server/catalogue/catalogue.h"
#include "server/vehicles/garage.h"
#include "server/wallet/ledger.h"

namespace server {
namespace {

using wire::TradeOffer;
using wire::TradePrice;
using wire::TradeStatus;

/// What an offer's status says of its gold.
enum class OfferGold { Held = 0, Returned = 1, Paid = 2 };

// Bounds both the ids that a caller may ask for at once and the lots returned by GetLotsIBidOn.
constexpr int longestLotList = 200;
constexpr int highestPrice = 1'000'000'000;
// A buyer pays the fee on top, of at most 100 percent: a total that no wallet could hold would be a lot that nobody
// could buy, so the highest price leaves room for it.
static_assert(int64_t{highestPrice} * 2 <= std::numeric_limits<int32_t>::max());

// Statements are constants, so the columns of a lot are pasted into them as a literal.
#define LOT_COLUMNS                                                                                                    \
    "tid, vin, seller, vname, type, price, buy_now, fee_rate, period, status, buyer, sold_price, started_at, ends_at," \
    " bought_now_at, gold_received_at, modified_at"

// A row of trade_lots. Columns are matched to fields by position, not by name, so the fields must
// keep the order of LOT_COLUMNS, and a new one has to be added in both places and in the INSERT of
// OpenLot. It must also stay an aggregate, or a row would no longer be spread over its fields.
struct StoredLot {
    std::string tid;
    std::string vin;
    std::string seller;
    std::string name;
    wire::TradeVehicleType type{};
    // The starting price before the fee; the lowest bid is this with the fee added.
    int price = 0;
    // Before the fee, too; 0 means that the lot cannot be bought at once.
    int buyNow = 0;
    // In percent, copied from the catalogue when the lot opens, so a later change there leaves
    // running lots alone.
    int feeRate = 0;
    int period = 0;
    TradeStatus status{};
    // Empty until the lot is sold, and still empty if it closes without a bid.
    std::string buyer;
    // What the buyer paid in all, fee included, whether by bid or at once.
    int soldPrice = 0;
    DateTime startedAt;
    DateTime endsAt;
    // Set by BuyNow alone, which is how a purchase at once is told from a won auction.
    DateTime boughtNowAt;
    DateTime goldReceivedAt;
    DateTime modifiedAt;

    // The end itself is already outside: at exactly `endsAt` no bid is taken and the lot can be
    // settled.
    bool IsRunning(const Call& call) const { return status == TradeStatus::Open && call.now < endsAt; }
    /// Over by its time but not settled yet.
    bool AwaitsSettling(const Call& call) const { return status == TradeStatus::Open && call.now >= endsAt; }
};

// A bidder and the whole amount bid, fee included. Queries must select the two columns in this
// order.
struct StandingOffer {
    std::string bidder;
    int price = 0;
};

std::optional<StoredLot> FindLot(Call& call, const std::string& tid) {
    return call.db.Find<StoredLot>("SELECT " LOT_COLUMNS " FROM trade_lots WHERE tid = ?", tid);
}

/// Among equal prices the earlier bid wins, though a bid has to beat the highest one to stand at all.
std::optional<StandingOffer> HighestOffer(Call& call, const std::string& tid) {
    // The status of the bids is not looked at. The top row is still the held one on a running lot,
    // because Bid accepts only a price above the highest and returns the bid that it beats.
    return call.db.Find<StandingOffer>(
        "SELECT bidder, price FROM trade_offers WHERE tid = ? ORDER BY price DESC, made_at, rowid LIMIT 1", tid);
}

// Builds the lot that the client sees, working out the fee and total from the stored price and
// rate. It runs a query of its own for the bids, oldest first and with returned ones among them.
TradeLot ToLot(Call& call, const StoredLot& stored) {
    TradeLot lot{.tradeID = stored.tid,
                 .vin = stored.vin,
                 .uid = stored.seller,
                 .vehicleName = stored.name,
                 .price = TradePrice::Of(stored.price, stored.feeRate),
                 .priceBuyNow = stored.buyNow > 0 ? TradePrice::Of(stored.buyNow, stored.feeRate) : TradePrice{},
                 .soldPrice = stored.soldPrice,
                 .type = stored.type,
                 .status = stored.status,
                 .buyer = stored.buyer.empty() ? wire::UID() : wire::UID(stored.buyer),
                 .periodInHours = stored.period,
                 .buyNowTime = stored.boughtNowAt,
                 .endTime = stored.endsAt,
                 .goldReceived = stored.goldReceivedAt,
                 .lastModification = stored.modifiedAt,
                 .startTime = stored.startedAt};
    lot.offers = call.db.All<TradeOffer>(
        "SELECT bidder, price, status, made_at FROM trade_offers WHERE tid = ? ORDER BY made_at, rowid", stored.tid);
    return lot;
}

// Keeps the order of the rows. A list of 20 lots costs 20 further queries for their bids, so
// callers should bound its length.
TradeLotList ToList(Call& call, const std::vector<StoredLot>& stored) {
    TradeLotList list;
    for (const StoredLot& lot : stored)
        list.list.push_back(ToLot(call, lot));
    return list;
}

// Bid needs this because it otherwise writes only to trade_offers; the calls that end a lot set
// modified_at in their own UPDATE.
void Touch(Call& call, const std::string& tid) {
    call.db.Run("UPDATE trade_lots SET modified_at = ? WHERE tid = ?", call.now, tid);
}

/// Gives back every bid that the market still holds on a lot, except the winner's.
void ReturnHeldOffers(Call& call, const std::string& tid, const std::string& winner = {}) {
    for (const auto& [bidder, price] : call.db.All<StandingOffer>(
             "SELECT bidder, price FROM trade_offers WHERE tid = ? AND status = ? AND bidder != ?", tid,
             OfferGold::Held, winner)) {
        // The gold moves and the status changes together for each bid, so a second call finds
        // nothing Held and pays nobody twice.
        Transfer(call, marketEscrowAccount, bidder, Currency::Gold, price);
        call.db.Run("UPDATE trade_offers SET status = ? WHERE tid = ? AND bidder = ?", OfferGold::Returned, tid,
                    bidder);
    }
}

/// The car changes hands with its VIN, and its seller joins its history.
void HandOver(Call& call, const StoredLot& lot, const std::string& buyer) {
    // The car must still be the seller's and still be flagged as on the market when it passes to
    // the buyer.
    Require(call.db.Has("SELECT 1 FROM vehicles WHERE vin = ? AND owner = ? AND on_market", lot.vin, lot.seller));
    PassVehicle(call, lot.vin, lot.seller, buyer, lot.tid);
}

// Ownership stays with the seller while a lot runs, so clearing the flag is enough. Exactly one
// row has to change, or the lot and the car no longer agree.
void BackToSeller(Call& call, const StoredLot& lot) {
    Require(call.db.Run("UPDATE vehicles SET on_market = 0 WHERE vin = ? AND owner = ?", lot.vin, lot.seller) == 1);
}

/// Ends a lot whose time is over: the highest bid buys the car, the seller has it less the fee and the others have
/// their gold back; without bids the car goes back to its seller.
void Settle(Call& call, StoredLot& lot) {
    // Refuses a lot that still runs or has already ended, so neither the seller nor a repeated
    // call can settle it at the wrong time.
    Require(lot.AwaitsSettling(call));
    const std::optional<StandingOffer> winner = HighestOffer(call, lot.tid);
    if (winner) {
        HandOver(call, lot, winner->bidder);
        // The bid holds the fee already, so it is taken out rather than added: of 110 at 10
        // percent, 10 is the fee and 100 goes to the seller. The two transfers add up to the bid,
        // which leaves nothing of it in escrow.
        const int fee = FeeOfPayment(winner->price, lot.feeRate);
        Transfer(call, marketEscrowAccount, lot.seller, Currency::Gold, winner->price - fee);
        Transfer(call, marketEscrowAccount, marketFeeAccount, Currency::Gold, fee);
        call.db.Run("UPDATE trade_offers SET status = ? WHERE tid = ? AND bidder = ?", OfferGold::Paid, lot.tid,
                    winner->bidder);
        ReturnHeldOffers(call, lot.tid, winner->bidder);
        // The caller's copy is changed along with the row, since TakeVehicle and TakeGold check
        // and return it after settling.
        lot.buyer = winner->bidder;
        lot.soldPrice = winner->price;
        lot.goldReceivedAt = call.now;
    } else {
        BackToSeller(call, lot);
    }
    lot.status = TradeStatus::Closed;
    lot.modifiedAt = call.now;
    call.db.Run("UPDATE trade_lots SET status = ?, buyer = ?, sold_price = ?, gold_received_at = ?, modified_at = ?"
                " WHERE tid = ?",
                lot.status, lot.buyer, lot.soldPrice, lot.goldReceivedAt, lot.modifiedAt, lot.tid);
}

// Whether the calling player has the highest bid. It says nothing of whether the lot is over, so
// callers test that as well.
bool IsWinnerOf(Call& call, const StoredLot& lot) {
    const std::optional<StandingOffer> highest = HighestOffer(call, lot.tid);
    return highest && highest->bidder == call.player;
}

// Works byte by byte. The lambda takes an unsigned char because tolower is undefined for negative
// values, which a plain char may hold.
std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// What a typed tag is looked for in: the car's name and its category.
std::string TagTextOf(const std::string& name, wire::TradeVehicleType type) {
    // Stored in lower case when a lot opens. SearchLots lowers its tags in the same way, as instr
    // tells upper from lower case.
    return Lowered(fmt::format("{} {}", name, engine::EnumName(type)));
}

} // namespace

// Finds the fee inside an amount that includes it: paid * percent / (100 + percent), rounded to
// the nearest whole and, at an exact half, to the even one. At 20 percent, 3 paid gives 60 / 120,
// a half that rounds to 0, and 9 gives 180 / 120, or 1.5, which rounds to 2. The product is taken
// in 64 bits because 2,000,000,000 * 100 does not fit in 32.
int FeeOfPayment(int paid, int feePercent) {
    const int64_t share = int64_t{paid} * feePercent;
    const int64_t whole = 100 + feePercent;
    const int64_t fee = share / whole;
    const int64_t twiceRest = 2 * (share % whole);
    return static_cast<int>(fee + (twiceRest > whole || (twiceRest == whole && fee % 2 == 1)));
}

// Lists one page of the lots that match all parts of the filter, though a single matching tag is
// enough. Price bounds are compared with price_total, the starting price with its fee.
TradeLotList SearchLots(Call& call, const TradeFilter& filter) {
    std::vector<std::string> tags = filter.tags.value_or(std::vector<std::string>());
    for (std::string& tag : tags)
        tag = Lowered(tag);
    std::erase(tags, "");
    // Every part of the search is a value bound to the statement; an empty list or a bound of 0 selects by nothing.
    // A search of one status walks that status's lots newest first, and stops at a page.
#define LOT_SEARCH                                                                                                     \
    " AND (?2 = '' OR seller = ?2) AND (?3 = 0 OR price_total >= ?3) AND (?4 = 0 OR price_total <= ?4)"                \
    " AND (json_array_length(?5) = 0 OR tid IN (SELECT value FROM json_each(?5)))"                                     \
    " AND (json_array_length(?6) = 0 OR seller IN (SELECT value FROM json_each(?6)))"                                  \
    " AND (json_array_length(?7) = 0 OR EXISTS (SELECT 1 FROM json_each(?7) WHERE instr(tag_text, value) > 0))"        \
    " ORDER BY started_at DESC, rowid DESC LIMIT ?8"
    // Both statements take these eight values, ?1 to ?8 in this order. The lists are bound as JSON
    // text, which json_each turns back into rows.
    const auto search = [&](auto sql) {
        return ToList(call, call.db.All<StoredLot>(sql, filter.status, filter.uid.ToString(), filter.minPrice,
                                                   filter.maxPrice, filter.tradeIDs, filter.uids, tags, pageSize));
    };
    // This statement names ?1 too, so that the same arguments fit it although it does not filter
    // by status.
    if (filter.status == TradeStatus::All)
        return search(server::Sql("SELECT " LOT_COLUMNS " FROM trade_lots WHERE ?1 = 127" LOT_SEARCH));
    return search(server::Sql("SELECT " LOT_COLUMNS " FROM trade_lots WHERE status = ?1" LOT_SEARCH));
#undef LOT_SEARCH
}

// Lots whose time is over but which nobody has settled, for their seller and for a bidder whose
// gold is still held. A player who was outbid has had the gold back and does not see the lot here.
// Listing them settles nothing.
TradeLotList GetMyPendingLots(Call& call) {
    return ToList(call, call.db.All<StoredLot>(
                            "SELECT " LOT_COLUMNS " FROM trade_lots WHERE status = 0 AND ends_at <= ?1 AND (seller = ?2"
                            " OR tid IN (SELECT tid FROM trade_offers WHERE bidder = ?2 AND status = 0))"
                            " ORDER BY ends_at DESC",
                            call.now, call.player));
}

// Includes lots on which the player's bid was beaten or returned, newest first; the second
// argument is ignored.
TradeLotList GetLotsIBidOn(Call& call, const std::string&) {
    return ToList(call, call.db.All<StoredLot>("SELECT " LOT_COLUMNS
                                               " FROM trade_lots WHERE tid IN (SELECT tid FROM trade_offers"
                                               " WHERE bidder = ?) ORDER BY started_at DESC LIMIT ?",
                                               call.player, longestLotList));
}

// Ids that match no lot are left out without an error, a repeated id yields one lot, and the order
// is by start and not that of the request.
TradeLotList GetLots(Call& call, const std::vector<std::string>& tradeIDs) {
    Require(tradeIDs.size() <= longestLotList);
    return ToList(call, call.db.All<StoredLot>("SELECT " LOT_COLUMNS
                                               " FROM trade_lots WHERE tid IN (SELECT value FROM json_each(?))"
                                               " ORDER BY started_at DESC",
                                               tradeIDs));
}

TradeLot GetLot(Call& call, const std::string& tradeID) {
    return ToLot(call, Require(FindLot(call, tradeID)));
}

// Looks only at the lot that has not been closed or cancelled, so a car's earlier sales are not
// found.
TradeLot GetLotOfVehicle(Call& call, const std::string& vin) {
    return ToLot(call, Require(call.db.Find<StoredLot>(
                           "SELECT " LOT_COLUMNS " FROM trade_lots WHERE vin = ? AND status = 0", vin)));
}

TradeLot OpenLot(Call& call, const TradeLot& request) {
    const std::string vin = request.vin.ToString();
    // Asking again for a car that is already on offer returns the lot as it stands; the prices and
    // period of the new request are not applied.
    if (const auto running = call.db.Find<StoredLot>(
            "SELECT " LOT_COLUMNS " FROM trade_lots WHERE vin = ? AND seller = ? AND status = 0", vin, call.player))
        return ToLot(call, *running);

    struct Car {
        std::string model;
        std::string name;
    };
    // The car must be the player's own and not on the market already.
    const Car car = Require(call.db.Find<Car>(
        "SELECT model, name FROM vehicles WHERE vin = ? AND owner = ? AND NOT on_market", vin, call.player));
    // A player keeps a car to drive.
    Require(call.db.Has("SELECT 1 FROM vehicles WHERE owner = ? AND NOT on_market AND vin != ?", call.player, vin));
    // Only the bare prices are read from the request; its fee and total are worked out here from
    // the catalogue's rate.
    const int price = request.price.price;
    const int buyNow = request.priceBuyNow.price;
    Require(request.periodInHours >= shortestLotHours && request.periodInHours <= longestLotHours);
    // The price to buy at once is either 0 or above the starting price: with a start of 100, 100
    // is refused and 101 accepted.
    Require(price > 0 && price <= highestPrice && (buyNow == 0 || (buyNow > price && buyNow <= highestPrice)));
    const int feeRate = call.catalogue.market.feePercent;
    Require(engine::IsEnumerator(request.type));

    const std::string name = car.name.empty() ? car.model : car.name;
    // The buyer, sold price and the two times of purchase keep their empty values until the lot is
    // sold. The length of an hour comes from the catalogue: with 3600 seconds, 24 hours end the
    // lot 86,400 seconds from now.
    const StoredLot lot{
        .tid = engine::NewGuid(),
        .vin = vin,
        .seller = call.player,
        .name = name,
        .type = request.type,
        .price = price,
        .buyNow = buyNow,
        .feeRate = feeRate,
        .period = request.periodInHours,
        .status = TradeStatus::Open,
        .startedAt = call.now,
        .endsAt = call.now + std::chrono::seconds(int64_t{request.periodInHours} * call.catalogue.market.hourSeconds),
        .modifiedAt = call.now};
    // The values follow LOT_COLUMNS and then add price_total and tag_text, which SearchLots
    // filters by and StoredLot does not read back.
    call.db.Run("INSERT INTO trade_lots (" LOT_COLUMNS ", price_total, tag_text) VALUES"
                " (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                lot.tid, lot.vin, lot.seller, lot.name, lot.type, lot.price, lot.buyNow, lot.feeRate, lot.period,
                lot.status, lot.buyer, lot.soldPrice, lot.startedAt, lot.endsAt, lot.boughtNowAt, lot.goldReceivedAt,
                lot.modifiedAt, TradePrice::Of(price, lot.feeRate).total, TagTextOf(name, lot.type));
    // From here the car fails the checks above, so it can neither be offered twice nor count as
    // the one kept to drive.
    call.db.Run("UPDATE vehicles SET on_market = 1 WHERE vin = ?", vin);
    return ToLot(call, lot);
}

bool Bid(Call& call, const TradeOfferAction& action) {
    // Whoever sent it, the bid is the token's player's.
    const StoredLot lot = Require(FindLot(call, action.tradeID));
    // The VIN may be left out, but one that is sent must be that of the lot.
    Require(action.vin.IsEmpty() || action.vin.ToString() == lot.vin);
    Require(lot.IsRunning(call) && lot.seller != call.player);
    const int price = action.offer.price;
    const std::optional<StandingOffer> highest = HighestOffer(call, lot.tid);
    // Decides how much gold moves below: a player who raises a standing bid adds the difference,
    // anyone else pays the whole.
    const bool raisingMine = highest && highest->bidder == call.player;
    // The same bid again is a retry of one whose answer was lost.
    if (raisingMine && highest->price == price)
        return true;
    // A first bid must reach the starting price with its fee, so a lot of 100 at 10 percent starts
    // at 110; a later one must also be above the highest.
    Require(price > (highest ? highest->price : 0) && price >= TradePrice::Of(lot.price, lot.feeRate).total);
    // Only the highest bid is held: the one that it beats has its gold back at once.
    if (highest && !raisingMine)
        ReturnHeldOffers(call, lot.tid);
    // Raising one's own 110 to 150 moves 40, as 110 is in escrow already. Someone who was outbid
    // has had the earlier gold back and pays in full.
    Transfer(call, call.player, marketEscrowAccount, Currency::Gold, price - (raisingMine ? highest->price : 0));
    // A player's new bid replaces the old row and makes it Held again. It is written after the
    // beaten bid was returned, or ReturnHeldOffers would give this one back as well.
    call.db.Run("INSERT INTO trade_offers VALUES (?1, ?2, ?3, ?4, ?5)"
                " ON CONFLICT DO UPDATE SET price = ?3, status = ?4, made_at = ?5",
                lot.tid, call.player, price, OfferGold::Held, call.now);
    Touch(call, lot.tid);
    return true;
}

TradeLot BuyNow(Call& call, const std::string& tradeID) {
    StoredLot lot = Require(FindLot(call, tradeID));
    // A repeated purchase gets the same lot and pays nothing more. The comparison of times keeps
    // out a player who won the lot by bidding.
    if (lot.status == TradeStatus::Closed && lot.buyer == call.player && lot.boughtNowAt > lot.startedAt)
        return ToLot(call, lot);
    Require(lot.IsRunning(call) && lot.seller != call.player && lot.buyNow > 0);
    // Here the fee comes on top of the price, and both parts go straight from the buyer to the
    // seller and the fee account, without passing through escrow.
    const TradePrice price = TradePrice::Of(lot.buyNow, lot.feeRate);
    Transfer(call, call.player, lot.seller, Currency::Gold, price.price);
    Transfer(call, call.player, marketFeeAccount, Currency::Gold, price.feeAmount);
    // No winner is named, so the buyer's own held bid comes back too and is not paid beside the
    // price.
    ReturnHeldOffers(call, lot.tid);
    HandOver(call, lot, call.player);

    lot.status = TradeStatus::Closed;
    lot.buyer = call.player;
    lot.soldPrice = price.total;
    // The game reads a lot as bought at once only when that came after it opened, to the millisecond that it sees.
    lot.boughtNowAt = std::max(call.now, lot.startedAt + std::chrono::milliseconds(1));
    lot.goldReceivedAt = lot.modifiedAt = call.now;
    call.db.Run("UPDATE trade_lots SET status = ?, buyer = ?, sold_price = ?, bought_now_at = ?, gold_received_at = ?,"
                " modified_at = ? WHERE tid = ?",
                lot.status, lot.buyer, lot.soldPrice, lot.boughtNowAt, lot.goldReceivedAt, lot.modifiedAt, lot.tid);
    return ToLot(call, lot);
}

bool CancelLot(Call& call, const TradeOfferAction& action) {
    const StoredLot lot = Require(FindLot(call, action.tradeID));
    Require(lot.seller == call.player);
    // Cancelling twice succeeds without returning bids or touching the car again.
    if (lot.status == TradeStatus::Cancelled)
        return true;
    // Once its time is over a lot can no longer be withdrawn, and the highest bid counts.
    Require(lot.IsRunning(call));
    ReturnHeldOffers(call, lot.tid);
    BackToSeller(call, lot);
    call.db.Run("UPDATE trade_lots SET status = ?, modified_at = ? WHERE tid = ?", TradeStatus::Cancelled, call.now,
                lot.tid);
    return true;
}

bool CloseLot(Call& call, const TradeOfferAction& action) {
    StoredLot lot = Require(FindLot(call, action.tradeID));
    // Already settled: true for the two parties to the sale and false for other players, with
    // nothing changed.
    if (lot.status == TradeStatus::Closed)
        return lot.seller == call.player || lot.buyer == call.player;
    // The seller passes this check at any time, but Settle still refuses a lot that runs or was
    // cancelled.
    Require(lot.seller == call.player || (lot.AwaitsSettling(call) && IsWinnerOf(call, lot)));
    Settle(call, lot);
    return true;
}

// The car changes hands in Settle or BuyNow, so this only settles if that is still to be done and
// then confirms the purchase. Repeating it is harmless to the lot.
TradeLot TakeVehicle(Call& call, const std::string& tradeID) {
    StoredLot lot = Require(FindLot(call, tradeID));
    if (lot.AwaitsSettling(call) && IsWinnerOf(call, lot))
        Settle(call, lot);
    Require(lot.status == TradeStatus::Closed && lot.buyer == call.player);
    return ToLot(call, lot);
}

TradeLot TakeGold(Call& call, const std::string& tradeID) {
    StoredLot lot = Require(FindLot(call, tradeID));
    Require(lot.seller == call.player);
    if (lot.AwaitsSettling(call))
        Settle(call, lot);
    // A lot that closed without a bid has no buyer and so no gold to take.
    Require(lot.status == TradeStatus::Closed && !lot.buyer.empty());
    return ToLot(call, lot);
}

// Tells whether the player's bid has been given back, which Bid usually did as soon as it was
// beaten. The player with the highest bid settles nothing here and gets false while that bid is
// held or paid.
bool ReturnMyOffer(Call& call, const std::string& tradeID) {
    StoredLot lot = Require(FindLot(call, tradeID));
    Require(call.db.Has("SELECT 1 FROM trade_offers WHERE tid = ? AND bidder = ?", lot.tid, call.player));
    if (lot.AwaitsSettling(call) && !IsWinnerOf(call, lot))
        Settle(call, lot);
    return call.db.Has("SELECT 1 FROM trade_offers WHERE tid = ? AND bidder = ? AND status = ?", lot.tid, call.player,
                       OfferGold::Returned);
}

TradeLotList ReturnMyOffers(Call& call, const std::vector<std::string>& tradeIDs) {
    Require(tradeIDs.size() <= longestLotList);
    for (const std::string& tid : tradeIDs) {
        // Read afresh on each pass, so an id given twice is settled once. Unknown ids, and lots
        // that the player has not bid on or is winning, are passed over instead of failing the
        // whole call.
        std::optional<StoredLot> lot = FindLot(call, tid);
        if (lot && lot->AwaitsSettling(call) &&
            call.db.Has("SELECT 1 FROM trade_offers WHERE tid = ? AND bidder = ?", tid, call.player) &&
            !IsWinnerOf(call, *lot))
            Settle(call, *lot);
    }
    return GetLots(call, tradeIDs);
}

} // namespace server
