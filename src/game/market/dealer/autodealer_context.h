#pragma once

#include "game/api/prices/price_list.h"
#include "game/core/contexts/game_context.h"
#include "game/market/dealer/autodealer_lib.h"
#include "game/vehicle/factory/vehicle_factory_interface.h"

namespace game {

/// One visit to the dealer: the cars that pass the filters, the one on display, and buying it.
class AutodealerContext final : public IContext {
public:
    enum class Purchase { Completed, NotEnough, Failed, Ignored };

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

    /// Ignored while there is no offer with a price, and while or after another purchase runs or has succeeded.
    Task<Purchase> BuyVehicle(CurrencyType currency);
    void GoToGarage();
    /// None for a country without a flag.
    static std::shared_ptr<Texture> GetVehicleFlagByCountry(VehicleCountryEnum country);

    const ShopCars shopVehicles;
    ShopCars filteredShopCars;
    int currentCarIndex = 0;
    std::optional<Offer> offer; ///< none while a car is being put on display

private:
    Task<> Display(ShopCarData entry);

    Ref<CarSettings> currentSpawnedVehicle;
    bool isSpawnActive = false;
    bool isBuying = false;
};

} // namespace game
