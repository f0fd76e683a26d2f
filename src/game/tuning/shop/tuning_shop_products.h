#pragma once

#include "engine/math/color.h"
#include "game/core/records/tuning_records.h"

namespace game {

/// How one kind of change is shown in the cart; with an item's id in it, one line of the cart.
struct TuningProductPrice {
    TuningDetailStates id = TuningDetailStates::NONE;
    std::string productName;
    int goldCost = 0;
    int moneyCost = 0;
    std::string icon; ///< its name in the icon font
    std::string uID;
    Color iconColor = colors::white;
    bool lockRevertChanged = false;

    TuningCartProduct ToTuningCartProduct() const;
};

/// One entry for each kind of change, in the order of the kinds. Its costs are those of the server's own list.
struct TuningShopProducts {
    static constexpr char ID[] = "TuningShopProducts";

    std::vector<TuningProductPrice> tuningProducts;

    static TuningShopProducts Load();

    /// An error when the kind has no entry.
    const TuningProductPrice& GetTuningProduct(TuningDetailStates kind) const;
    void AddMissingEnumStates();
    void SortTuningProductsByEnumId() { std::ranges::stable_sort(tuningProducts, {}, &TuningProductPrice::id); }
};

} // namespace game
