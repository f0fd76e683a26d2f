#pragma once

#include "game/core/contexts/game_context.h"
#include "game/core/records/vehicles/vehicle_data.h"
#include "game/tuning/parameters/vehicle_parameters_manager.h"
#include "game/tuning/shop/tuning_shop_manager.h"

namespace game {

class CarSettings;
class DecalGroupsTuningController;
class GarageCameraManager;
class GarageStudiosController;

/// One visit to the tuning studio, for its screens: the car, its record, whose build the screens edit in place, and
/// a copy of the build as it was on entry, against which the cart is drawn up. It lives as long as the visit.
class TuningContext final : public IContext {
public:
    TuningContext(GameContext& gameContext, std::shared_ptr<VehicleData> currentVehicleData,
                  Ref<CarSettings> currentVehicle);

    /// Whether the car differs from its build on entry, as the cart was last filled.
    bool IsVehicleDirty() const { return Shop.CarIsChanged(); }
    void FillShopCart() { Shop.FillShopCart(*CurrentVehicleData->tuning, *originalCarTuning); }
    /// Puts the car back as it was on entry for that line, and fills the cart again.
    void RemoveTuning(const TuningProductPrice& product);
    void CheckPrivacyAndTradeCar() { Shop.CheckPrivacyAndTradeCar(*originalCarTuning, *CurrentVehicleData->tuning); }
    /// Shows the body parts as the build has them.
    void ApplyTuning();
    /// Makes these the build's cuts and shows the car whole with just them. The list holds the caller's cuts, so
    /// a later edit of one is in the build too.
    void ApplyPreviewCutMeshOperations(std::vector<std::shared_ptr<CutOperation>> cuts);
    /// Holds the camera still while a screen drags something on the car, and frees it again.
    void LockUnlockCamera();
    bool IsCurrentPlayerCreatorOfTuning() const;
    /// Leaves without buying; what the build holds then is thrown away with the car.
    void GoToGarage();
    /// Puts the car back on its place, upright.
    void ResetVehicle();
    /// A new one for each visit to the decal screens from the menu.
    std::shared_ptr<DecalGroupsTuningController> CreateDecalsTuningController() const;
    /// Holds the car rolled onto its side in the air, to show its underside, or sets it back down on its wheels.
    void ShowCurrentVehicleBottomAndFreeze(bool enable);
    bool IsShowingBottom() const { return currentBottomAndFreezeState; }
    /// Out of the way of what an editor shows, or back.
    void ShowVehicle(bool show);
    bool IsVehicleVisible() const;
    /// Gives whether it is shown now.
    bool ToggleVehicleVisibility();

    const Ref<CarSettings> CurrentVehicle;
    const std::shared_ptr<VehicleData> CurrentVehicleData;
    const VIN CurrentVin;
    /// Never written: it is what the cart compares with.
    const std::shared_ptr<const CarTuningData> originalCarTuning;
    TuningShopManager Shop;
    /// Every tunable number of the build, with its value on entry.
    const VehicleParametersManager Parameters;
    Ref<GarageCameraManager> GarageCamera;
    Ref<GarageStudiosController> GarageStudios;

private:
    bool isLockedCamera = false;
    bool currentBottomAndFreezeState = false;
};

} // namespace game
