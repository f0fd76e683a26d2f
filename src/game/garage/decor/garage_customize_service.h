#pragma once

#include "game/api/storage/typed_storage_service.h"
#include "game/garage/decor/building_elements_db.h"
#include "wire/storage/decorated_garage.h"

namespace game {

/// A player's decorated garage: what stands in it, in the order it was last saved.
struct GarageCustomizeStorage : wire::DecoratedGarage<BuildingElement> {
    void SetBuildingElements(std::vector<BuildingElement> toSaveElements) { elements = std::move(toSaveElements); }
};

/// The lines of a garage cart are of the type `BuildingElementsDB::ID`.
struct GarageElementsCart : ShopCartGeneral {};

/// The player's own garage on the server. Anybody may look at it; only its owner changes it, and new elements are
/// paid for as they are saved.
class GarageCustomizeService final : public typed::StorageService<GarageCustomizeStorage> {
public:
    static constexpr const char* Key = wire::decoratedGarageType;

    struct Purchase {
        bool ok = false;
        std::optional<ShopCartGeneral> cart;
        std::shared_ptr<GarageCustomizeStorage> garage;
    };

    using StorageService::StorageService;

    /// Priced and signed by the server.
    Task<std::optional<ShopCartGeneral>> PrepareAndCalculate(ShopCartGeneral cart);
    /// Without an answer, the garage stays as it was.
    Task<Purchase> BuyAndSave(ShopCartGeneral cart, std::shared_ptr<GarageCustomizeStorage> changedGarageData);

protected:
    UserStorageObject<GarageCustomizeStorage> InitStorage() const override;
};

/// Other players' garages, for visits.
class OthersGarageViewService final : public IService {
public:
    static constexpr const char* Key = wire::decoratedGarageType;

    explicit OthersGarageViewService(std::shared_ptr<StorageServiceWithShop> storageService)
        : service(std::move(storageService)) {}

    void InitService() override { currentValue = initialStorage = {}; }
    /// None for a player who has never furnished a garage, or when it cannot be read.
    Task<std::shared_ptr<GarageCustomizeStorage>> TryLoad(UID uid);

    UserStorageObject<GarageCustomizeStorage> currentValue;

private:
    static void Log(std::string_view message);

    UserStorageObject<GarageCustomizeStorage> initialStorage;
    std::shared_ptr<StorageServiceWithShop> service;
};

} // namespace game
