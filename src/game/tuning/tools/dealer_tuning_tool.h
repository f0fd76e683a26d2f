#pragma once

#include "engine/base/callback.h"
#include "game/tuning/tools/suspension_joint_settings_widget.h"

namespace game {

/// What a dealer's car costs, in both currencies.
struct DealerCarPrice {
    std::string Key; ///< the car's id
    int Gold = 0;
    int GoldDiscount = 0;
    int Money = 0;
    int MoneyDiscount = 0;
};

/// How the people who author the dealer's cars shape one: its wheelbase, wheels, rims and tyres and its price, each
/// previewed on the spawned car. It is for authoring alone, so no screen of the game reaches it, and what it edits
/// stays in memory.
class EditorOnlyTuningInAutodealer {
public:
    void Init(Action onReloadVehicle, Ref<CarSettings> vehicle, std::shared_ptr<VehicleData> carData);

    /// The price of `res`, or a new one for the car when there is none; it does not count as an edit.
    void SetPrice(std::optional<DealerCarPrice> res);
    // A text that is no whole number changes nothing.
    void OnMoneyValueChanged(std::string_view value);
    void OnGoldPriceValueChanged(std::string_view value);

    void OnWheelbaseFrontChanged(float value);
    void OnWheelbaseRearChanged(float value);
    void OnWheelbaseFrontLenghtChanged(float value);
    void OnWheelbaseRearLenghtChanged(float value);
    void OnWheelbaseFrontHeightChanged(float value);
    void OnWheelbaseRearHeightChanged(float value);
    void OnWheelRadiusChanged(float value);
    /// Respawns the car, which a width needs.
    void OnWheelWidthChanged(float value);

    // The next or previous model, round from the last to the first; the car is respawned with it.
    void NextRim() { StepRim(true); }
    void PreviousRim() { StepRim(false); }
    void NextTire() { StepTire(true); }
    void PreviousTire() { StepTire(false); }

    void ShowJoysticsSuspension() { joysticksShown = !joysticksShown; }
    void SuspensionJointsShowHide() { jointsShown = !jointsShown; }
    void RespawnVehicle() const;

    /// From 1 to `count`, forward or back.
    static int NextModel(int current, int count, bool forward);

    DealerCarPrice price;
    bool savePriceInteractable = false;
    bool joysticksShown = false;
    bool jointsShown = false;
    SuspensionJointSettingsWidget suspensionJointsWidget;

private:
    void StepRim(bool forward);
    void StepTire(bool forward);
    CarTuningData& Build() const { return *carData->tuning; }

    Action onReloadCar;
    Ref<CarSettings> currentVehicle;
    std::shared_ptr<VehicleData> carData;
};

} // namespace game
