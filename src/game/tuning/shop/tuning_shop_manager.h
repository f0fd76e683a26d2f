#pragma once

#include "game/core/records/vehicles/vehicle_data.h"
#include "game/tuning/shop/tuning_shop_products.h"

namespace game {

class CarSettings;
class VehicleParametersManager;

/// The cart of one visit to the tuning studio: a line for each difference between the car's build and the copy of
/// it taken on entry, in the order that the server prices them. It is right after a fill, a revert followed by a
/// fill, or a privacy update; whoever asks whether the car changed fills it first.
class TuningShopManager {
public:
    explicit TuningShopManager(const TuningShopProducts& products) : products(products) {}

    void FillShopCart(const CarTuningData& tuned, const CarTuningData& original);
    bool CarIsChanged() const { return !shopCart.empty(); }
    const std::vector<TuningProductPrice>& Cart() const { return shopCart; }
    /// As it is sent for pricing.
    std::vector<TuningCartProduct> CollectShopCart() const;

    /// Puts that feature of the build, and the car, back as they were on entry; the caller fills the cart again.
    /// The tunable numbers go back through `parameters`, made over the same build and car, so that the car follows.
    /// A line that cannot be reverted (an item of a list, cuts, extra lights) changes nothing.
    void RemoveTuning(const CarTuningData& original, VehicleData& tuned, CarSettings& vehicle,
                      const VehicleParametersManager& parameters, const TuningProductPrice& line);
    /// After the privacy switch: the privacy and trade-price lines follow the build, the rest stays.
    void CheckPrivacyAndTradeCar(const CarTuningData& original, const CarTuningData& current);

private:
    void Toggle(TuningDetailStates kind, bool changed);

    const TuningShopProducts& products;
    std::vector<TuningProductPrice> shopCart;
};

} // namespace game
