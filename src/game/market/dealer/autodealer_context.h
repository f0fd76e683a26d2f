#pragma once

#include "game/api/prices/price_list.h"
#include "game/core/contexts/game_context.h"
#include "game/market/dealer/autodealer_lib.h"
#include "game/vehicle/factory/vehicle_factory_interface.h"

namespace game {

/// One visit to the dealer: the cars that pass the filters, the one on display, and buying it.
class AutodealerContext final : public IContext {
public:
    /// The car on display, with the catalogue entry and the price that go with it.
    struct Offer {
        ShopCarData entry;
        SpawnedVehicle vehicle;
        std::optional<PriceItemV2> price;
    };

    explicit AutodealerContext(GameContext& gameContext);
    ~AutodealerContext() override;

    /// The cars of those years, of a type and of a brand: see `ShopCarExtensions`. Shows the first from then on.
    const ShopCars& GetFilteredShopCars(std::optional<FilterYear> filter, const std::string& type,
                                        const std::string& brand);
    /// Those whose name starts so, whatever the other filters say.
    const ShopCars& GetFilteredShopCarsByName(const std::string& name);
    int GetFilteredVehiclesCount() const { return static_cast<int>(filteredShopCars.size()); }
    int GetShopVehiclesCount() const { return static_cast<int>(shopVehicles.size()); }
    bool IsFilterApplied() const { return filteredShopCars.size() != shopVehicles.size(); }
    // What the cars that pass have to choose from.
    std::vector<std::string> GetFilteredTypeNames() const {
        return ShopCarExtensions::CollectTypeNames(filteredShopCars);
    }
    std::vector<std::string> GetFilteredBrandNames() const {
        return ShopCarExtensions::CollectBrandNames(filteredShopCars);
    }
    std::vector<std::string> GetFilteredCarYears() const { return ShopCarExtensions::CollectYears(filteredShopCars); }

    /// Puts that car of the selection on display; an index past either end wraps to the other. A choice that is made
    /// meanwhile is taken up by the call that is running, and only that one gives true.
    Task<bool> TrySpawnCar(int index);

    /// The car on display with its price, which is none when the server does not sell it; none while it is changing.
    std::optional<std::pair<ShopCarData, std::optional<PriceItemV2>>> GetCurrentCarShopData() const;
    static int GetGoldCostWithDiscount(const PriceItemV2& price);
    static int GetMoneyCostWithDiscount(const PriceItemV2& price);
    /// What buying the car on display with money costs; 0 without a price.
    int GetVehicleMoneyCost() const;

    // Each purchase is answered by one of the three: by `onSuccess` once the server has taken it. A request is
    // ignored while there is no offer with a price, and while or after another purchase runs or has succeeded.
    /// The bought car is the one the garage shows next.
    Task<> BuyVehicleWithGold(Action onSuccess, Action onNotEnoughGold, Action onUnknownError);
    Task<> BuyVehicleWithMoney(Action onSuccess, Action onNotEnoughMoney, Action onUnknownError);
    void GoToGarage();
    /// Whether the car on display has a bed that dances; it starts dancing when it has.
    bool IsCurrentVehicleBedDancer() const;
    /// None for a country without a flag.
    static std::shared_ptr<Texture> GetVehicleFlagByCountry(VehicleCountryEnum country);

    const ShopCars shopVehicles;
    ShopCars filteredShopCars;
    int CurrentCarIndex = 0;
    std::optional<Offer> offer; ///< none while a car is being put on display

private:
    Task<> Display(ShopCarData entry);
    Task<> BuyVehicle(CurrencyType currency, Action onSuccess, Action onNotEnough, Action onUnknownError);

    Ref<CarSettings> currentSpawnedVehicle;
    bool isSpawnActive = false;
    bool isBuying = false;
};

} // namespace game
