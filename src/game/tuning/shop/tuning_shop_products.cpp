/*
 * Builds the catalogue that cart lines are copied from. Load joins names and icons from one
 * content file with costs from another, matching them by the name of the kind, then fills the gaps
 * so that a lookup succeeds for every enumerator.
 */
#include "game/tuning/shop/tuning_shop_products.h"

#include "engine/base/json/content.h"
#include "engine/base/log.h"
#include "game/api/prices/price_list.h"

namespace game {
namespace {

struct Look {
    std::string name;
    std::string icon;
    bool lockRevert = false;

    void Describe(Fields& fields) {
        fields("name", name);
        fields("icon", icon);
        fields("lockRevert", lockRevert);
    }
};

} // namespace

// The costs are not passed on: the result carries only the kind, the item id and the name, and the
// gold cost goes no further than the log.
TuningCartProduct TuningProductPrice::ToTuningCartProduct() const {
    LogInfo("Convert Tuning Cart: {0}/{1}/{2}/{3}", productName, EnumName(id), uID, goldCost);
    return {id, uID, productName};
}

TuningShopProducts TuningShopProducts::Load() {
    const auto prices = ReadContent<std::vector<PriceItemV2>>(fmt::format("prices/{}.json", ID));
    TuningShopProducts products;
    for (const auto& [kind, look] : ReadContent<std::map<TuningDetailStates, Look>>("tuning/products.json")) {
        const auto listed = std::ranges::find(prices, EnumName(kind), &PriceItemV2::key);
        // A kind without a listed price still gets its entry, with the costs and key of a default
        // PriceItemV2.
        const PriceItemV2 price = listed == prices.end() ? PriceItemV2() : *listed;
        products.tuningProducts.push_back(
            {kind, look.name, price.gold, price.money, look.icon, price.key, colors::white, look.lockRevert});
    }
    products.AddMissingEnumStates();
    return products;
}

const TuningProductPrice& TuningShopProducts::GetTuningProduct(TuningDetailStates kind) const {
    const auto product = std::ranges::find(tuningProducts, kind, &TuningProductPrice::id);
    if (product == tuningProducts.end())
        throw Error("The tuning shop has no product {}", EnumName(kind));
    return *product;
}

void TuningShopProducts::AddMissingEnumStates() {
    // A kind without an entry gets one under its enumerator's name, at no cost. Such entries land
    // at the end, hence the sort afterwards.
    for (const auto& [kind, name] : Enumerators<TuningDetailStates>())
        if (std::ranges::count(tuningProducts, kind, &TuningProductPrice::id) == 0)
            tuningProducts.push_back({kind, std::string(name)});
    SortTuningProductsByEnumId();
}

} // namespace game
