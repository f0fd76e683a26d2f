/*
 * Sells changes to a car in two steps. `PriceTuningCart` prices the requested lines and stores
 * them with their totals under a new sign; `BuyTuning` later brings that sign and the finished
 * build. `CheckTuningPurchase` compares the build with the stored one, and each difference needs a
 * line in the stored cart, so neither lines nor prices are taken from the purchase itself.
 * `PriceGeneralCart` prices other goods into the same `tuning_carts` table. A cart can be bought
 * from while its `used_at` is null.
 */
#include "server/vehicles/tuning.h"

#include "engine/base/json/content.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text/text.h"
#include "server/catalogue/catalogue.h"
#include "server/rims/rims.h"
#include "server/wallet/ledger.h"
#include "wire/tuning/build_changes.h"

namespace server {
namespace {

using wire::TuningDetailStates;

constexpr std::string_view tuningPrices = "TuningShopProducts";

/// What the server signed: for whom, for which car, which lines, and for how much.
struct SignedCart {
    std::string vin;
    // The priced lines as JSON text, which `CheckTuningPurchase` parses again.
    std::string lines;
    int gold = 0;
    int money = 0;

    void Describe(Fields& fields) {
        fields("vin", vin);
        fields("lines", lines);
        fields("gold", gold);
        fields("money", money);
    }
};

struct StoredCar {
    std::string model;
    std::string tuning;

    void Describe(Fields& fields) {
        fields("model", model);
        fields("tuning", tuning);
    }
};

/// The caller's car, which is not on the market: its stored build, completed by the stock build of its model for
/// what an older record does not say.
Json TunableBuild(Call& call, const std::string& vin) {
    const StoredCar car = Require(call.db.Find<StoredCar>(
        "SELECT model, tuning FROM vehicles WHERE vin = ? AND owner = ? AND NOT on_market", vin, call.player));
    Json build = Json::Parse(car.tuning);
    if (const DealerCar* stock = call.catalogue.FindDealerCar(car.model)) {
        // A copy, because the overlay writes into it and the catalogue's stock build has to stay
        // as it is. What the stored build says wins over the stock.
        Json completed = stock->stockBuild;
        engine::OverlayJson(completed, build);
        return completed;
    }
    // A model that the dealer does not list has no stock build to complete it, so the stored build
    // stands alone.
    return build;
}

size_t Count(const Json& list) {
    return list.IsArray() ? list.AsArray().size() : 0;
}

// A missing key, or a record that is not an object, gives a shared null. Lookups can therefore be
// nested without a check at each level, and the returned reference outlives the call.
const Json& Member(const Json& record, std::string_view key) {
    static const Json none;
    const Json* found = record.IsObject() ? record.Find(key) : nullptr;
    return found ? *found : none;
}

void RequireWithinLimits(const Catalogue& catalogue, const Json& build) {
    namespace limits = wire::tuning_limits;
    Require(build.IsObject());
    const Json& rim = Member(build, "customRims");
    Require(rim.IsNull() || IsShippedRim(catalogue, rim));
    Require(Count(Member(build, "cutOperations")) <= limits::cuts);
    Require(Count(Member(build, "neonColors")) <= limits::neonColors);
    const Json& text = Member(Member(build, "licensePlates"), "licensePlateText");
    Require(text.IsNull() || (text.IsText() && engine::TextLength(text.AsText()) <= limits::plateText));
    // The limit is for the whole car, not for each group: groups of 3 and 4 decals count as 7.
    size_t decals = 0;
    for (const Json& group : Member(Member(build, "decalsGroups"), "list").IsArray()
                                 ? Member(Member(build, "decalsGroups"), "list").AsArray()
                                 : Json::Array())
        decals += Count(Member(group, "decals"));
    Require(decals <= limits::decals);
    size_t parts = 0;
    if (const Json& groups = Member(build, "accessoryGroups"); groups.IsArray())
        for (const Json& group : groups.AsArray())
            parts += Count(Member(group, "parts"));
    Require(parts <= limits::accessoryParts);
}

/// What the game fills in by itself and nobody pays for: a rear axle "as in front", and the plate that a car
/// without one gets.
void FillInWhatTheGameDoes(Json& build, const Json& sent) {
    if (!build.IsObject())
        return;
    Json& wheels = build["wheelsSettingsData"];
    // With `rimsID` 7 and `rimsIDBack` -1, the rear becomes 7. A build that says -1 and one that
    // says 7 then compare as equal, and nobody is asked to pay for the difference.
    for (const auto& [back, front] : {std::pair{"rimsIDBack", "rimsID"}, std::pair{"TyreTypeBack", "TyreType"}})
        if (wheels.IsObject() && Member(wheels, back) == Json(int64_t{-1}))
            wheels[back] = Member(wheels, front);
    Json& plates = build["licensePlates"];
    const Json& sentPlates = Member(sent, "licensePlates");
    if (!plates.IsObject())
        plates = Json::Members();
    // Plates that were never set get the game's own text with their places.
    if (Count(Member(plates, "licensePlates")) == 0) {
        if (Member(sentPlates, "licensePlates").IsArray())
            plates["licensePlates"] = Member(sentPlates, "licensePlates");
        // Just this text is taken over. Another text stays a difference between the builds, which
        // a line has to pay for.
        if (Member(sentPlates, "licensePlateText") == Json("KTVOE"))
            plates["licensePlateText"] = "KTVOE";
    }
}

struct Priced {
    std::vector<wire::TuningCartProduct> lines;
    int64_t gold = 0; ///< summed in 64 bits, and refused beyond what a wallet holds
    int64_t money = 0;
};

Priced PriceLines(Call& call, std::vector<wire::TuningCartProduct> lines) {
    Require(lines.size() <= wire::tuning_limits::cartLines);
    Priced priced;
    for (wire::TuningCartProduct& line : lines) {
        // The name of the enumerator is the key into the price list, so a number without a name is
        // refused first.
        Require(engine::IsEnumerator(line.id) && line.id != TuningDetailStates::NONE);
        const Price price = Require(call.catalogue.FindPrice(std::string(tuningPrices), engine::EnumName(line.id)));
        // Emptied before the list price is added, or the price that came with the request would
        // count too.
        line.price = {};
        line.price.AddGold(price.GoldToPay());
        line.price.AddMoney(price.MoneyToPay());
        priced.gold += price.GoldToPay();
        priced.money += price.MoneyToPay();
        priced.lines.push_back(std::move(line));
    }
    // After this check the totals can be narrowed to `int` without loss. For example, two lines of
    // 1,500,000,000 money sum to 3,000,000,000, which is more than 2,147,483,647 and is refused.
    Require(std::in_range<int32_t>(priced.gold) && std::in_range<int32_t>(priced.money));
    return priced;
}

/// Whether the lines pay for every difference: a feature by its kind, an item of a list by its kind and its id.
bool Covers(const std::vector<wire::TuningCartProduct>& lines, const std::vector<wire::BuildChange>& changes) {
    // No changes need no lines, and lines that match no change are not refused.
    return std::ranges::all_of(changes, [&](const wire::BuildChange& change) {
        const bool paid = std::ranges::any_of(lines, [&](const wire::TuningCartProduct& line) {
            // For a keyed kind, a line for item A does not pay for item B of the same kind. For
            // other kinds `productID` is ignored.
            return line.id == change.kind && (!wire::IsKeyedChange(change.kind) || line.productID == change.item);
        });
        if (!paid)
            engine::LogInfo("A tuning purchase has no line for {} {}", engine::EnumName(change.kind), change.item);
        return paid;
    });
}

} // namespace

TuningSale CheckTuningPurchase(Call& call, const wire::TuningPurchase& purchase) {
    // A sign that is unknown, used up or made for another player finds no row and is refused
    // alike.
    const SignedCart cart = Require(call.db.Find<SignedCart>(
        "SELECT vin, lines, gold, money FROM tuning_carts WHERE sign = ? AND player = ? AND used_at IS NULL",
        purchase.shopCartSign, call.player));
    const Json& vin = Member(purchase.vehicleData, "VIN");
    // The cart was priced for one car and cannot pay for another.
    Require(vin.IsText() && vin.AsText() == cart.vin);
    Json stored = TunableBuild(call, cart.vin);

    Json sent = Member(purchase.vehicleData, "tuning");
    // Comes before the writes into `sent` below, because it also refuses a build that is not an
    // object.
    RequireWithinLimits(call.catalogue, sent);
    // The author of a build is whoever first tuned it, whatever the game says.
    const Json& author = Member(stored, "creator");
    // `author` refers into `stored`, so it is read before the next call changes `stored`.
    sent["creator"] = author.IsText() && !author.AsText().empty() ? author : Json(call.player);
    // Both builds are filled in by the same rules before they are compared. Each takes its rear
    // axle from its own front, but missing plates of the stored build come from the sent one, so
    // they do not show up as a change.
    FillInWhatTheGameDoes(stored, sent);
    FillInWhatTheGameDoes(sent, sent);

    const auto lines = engine::FromJsonText<std::vector<wire::TuningCartProduct>>(cart.lines);
    Require(Covers(lines, wire::CompareBuilds(sent, stored)));
    // `sent` is moved away here, so the comparison has to come first.
    TuningSale sale{cart.vin, std::move(sent), {}};
    // There is at most one charge for each currency, so checking them one by one is enough. A cart
    // of 75 gold and 0 money gives a single charge; a free cart gives none.
    for (const Charge charge : {Charge{Currency::Gold, cart.gold}, Charge{Currency::Money, cart.money}})
        if (charge.amount > 0) {
            RequireAffordable(call, charge);
            sale.charges.push_back(charge);
        }
    return sale;
}

wire::TuningShopCart PriceTuningCart(Call& call, const wire::TuningShopCart& request) {
    // Called for its refusals alone: the car must be the caller's and off the market. The build is
    // not needed yet.
    TunableBuild(call, request.vin);
    Priced priced = PriceLines(call, request.products.value_or(std::vector<wire::TuningCartProduct>()));
    wire::TuningShopCart cart{.id = engine::NewGuid(),
                              .vin = request.vin,
                              .products = priced.lines,
                              .totalPrice = wire::Wallet(),
                              .sign = engine::NewGuid()};
    cart.totalPrice->AddGold(static_cast<int>(priced.gold));
    cart.totalPrice->AddMoney(static_cast<int>(priced.money));
    // The sign is a plain GUID that counts because of this row. The purchase reads lines and
    // totals from here, so a later change of the price list does not alter a cart that is already
    // signed. The closing NULL is `used_at`.
    call.db.Run("INSERT INTO tuning_carts VALUES (?, ?, ?, ?, ?, ?, ?, NULL)", cart.sign, call.player, cart.vin,
                engine::ToJsonText(priced.lines), priced.gold, priced.money, call.now);
    return cart;
}

wire::ShopCartGeneral PriceGeneralCart(Call& call, const wire::ShopCartGeneral& request) {
    Require(request.products.size() <= wire::tuning_limits::cartLines);
    wire::ShopCartGeneral cart{.id = engine::NewGuid(), .sign = engine::NewGuid()};
    int64_t gold = 0;
    int64_t money = 0;
    for (const wire::ShopCartGeneralItem& line : request.products) {
        // Here the line's type names the price list, while tuning lines all use the one list.
        const Price price = Require(call.catalogue.FindPrice(line.type, line.id));
        wire::Wallet linePrice;
        linePrice.AddGold(price.GoldToPay());
        linePrice.AddMoney(price.MoneyToPay());
        gold += price.GoldToPay();
        money += price.MoneyToPay();
        // The line is rebuilt from its id, its type and the listed price; nothing else of the
        // request is kept.
        cart.AddProductItem({line.id, line.type, linePrice});
    }
    // A total beyond what a wallet holds could never be paid.
    Require(std::in_range<int32_t>(gold) && std::in_range<int32_t>(money));
    cart.totalPrice.AddGold(static_cast<int>(gold));
    cart.totalPrice.AddMoney(static_cast<int>(money));
    call.db.Run("INSERT INTO tuning_carts VALUES (?, ?, '', ?, ?, ?, ?, NULL)", *cart.sign, call.player,
                engine::ToJsonText(cart.products), cart.TotalGoldPrice(), cart.TotalMoneyPrice(), call.now);
    return cart;
}

void BuyTuning(Call& call, const wire::TuningPurchase& purchase) {
    const TuningSale sale = CheckTuningPurchase(call, purchase);

    // Follows the check, which accepts only unused carts. From here on, the same sign is refused.
    call.db.Run("UPDATE tuning_carts SET used_at = ? WHERE sign = ?", call.now, purchase.shopCartSign);
    for (const Charge& charge : sale.charges)
        Spend(call, accounts::tuningShop, charge.currency, charge.amount);
    // The flag is copied from the build into its own column, because the garage list filters by
    // that column and does not read the build. A missing or non-boolean value counts as not
    // private.
    const Json& hidden = Member(sale.build, "isHidden");
    call.db.Run("UPDATE vehicles SET tuning = ?, private = ? WHERE vin = ?", sale.build.Dump(),
                hidden.IsBool() && hidden.AsBool(), sale.vin);
}

} // namespace server
