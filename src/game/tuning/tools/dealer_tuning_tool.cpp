/*
 * Applies a car author's edits to the build in memory and shows them on the spawned car. Init has
 * to come first, because the handlers use the car and the record without checking them. Wheelbase
 * and radius edits store the value and then adjust the live car, while a new width, rim or tyre
 * stores it and asks the owner to respawn the car through a callback. Price edits touch only the
 * price and the flag that allows saving it.
 */
#include "game/tuning/tools/dealer_tuning_tool.h"

#include "engine/base/log.h"
#include "game/core/registry/db.h"
#include "game/tuning/rims/rims_db.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/suspension/vehicle_suspension.h"

#include <charconv>

namespace game {
namespace {

// Accepts a text only if all of it is one number that fits an int. \"250\" and \"-5\" pass;
// \"12a\", \" 12\", \"+5\" and an empty text do not. The end check is what rejects \"12a\", where
// from_chars alone would succeed with 12.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

void EditorOnlyTuningInAutodealer::Init(Action onReloadVehicle, Ref<CarSettings> vehicle,
                                        std::shared_ptr<VehicleData> data) {
    onReloadCar = std::move(onReloadVehicle);
    currentVehicle = vehicle;
    carData = std::move(data);
    // Passes the member, because the parameter has been moved from by now. The joint rows are
    // built from the build at once, so the record must already hold one.
    suspensionJointsWidget.Init(carData, currentVehicle);
}

void EditorOnlyTuningInAutodealer::SetPrice(std::optional<DealerCarPrice> res) {
    // A new price takes the car's id as its key and starts with all amounts at 0.
    price = res ? *res : DealerCarPrice{.Key = carData->carID};
    savePriceInteractable = false;
}

void EditorOnlyTuningInAutodealer::OnMoneyValueChanged(std::string_view value) {
    const std::optional<int> money = WholeNumber(value);
    if (!money)
        return LogError("\"{}\" is no whole number", value);
    // Reached only with a valid number, so a mistyped text keeps both the last price and the state
    // of the save button.
    price.Money = *money;
    savePriceInteractable = true;
}

void EditorOnlyTuningInAutodealer::OnGoldPriceValueChanged(std::string_view value) {
    const std::optional<int> gold = WholeNumber(value);
    if (!gold)
        return LogError("\"{}\" is no whole number", value);
    price.Gold = *gold;
    savePriceInteractable = true;
}

void EditorOnlyTuningInAutodealer::OnWheelbaseFrontChanged(float value) {
    // The value goes into the build as well as to the preview, so a later respawn from the same
    // record can keep it.
    Build().suspensionSettingsData.wbFront = value;
    currentVehicle->suspension->ChangeWheelbaseWidthPreview(AxisPosition::FRONT, value);
}

void EditorOnlyTuningInAutodealer::OnWheelbaseRearChanged(float value) {
    Build().suspensionSettingsData.wbBack = value;
    currentVehicle->suspension->ChangeWheelbaseWidthPreview(AxisPosition::BACK, value);
}

void EditorOnlyTuningInAutodealer::OnWheelbaseFrontLenghtChanged(float value) {
    Build().suspensionSettingsData.wbLengthFront = value;
    currentVehicle->suspension->ChangeWheelbaseLenghPreview(AxisPosition::FRONT, value);
}

void EditorOnlyTuningInAutodealer::OnWheelbaseRearLenghtChanged(float value) {
    Build().suspensionSettingsData.wbLengthBack = value;
    currentVehicle->suspension->ChangeWheelbaseLenghPreview(AxisPosition::BACK, value);
}

void EditorOnlyTuningInAutodealer::OnWheelbaseFrontHeightChanged(float value) {
    Build().suspensionSettingsData.wbHeightFront = value;
    currentVehicle->suspension->ChangeWheelbaseHeightPreview(AxisPosition::FRONT, value);
}

void EditorOnlyTuningInAutodealer::OnWheelbaseRearHeightChanged(float value) {
    Build().suspensionSettingsData.wbHeightBack = value;
    currentVehicle->suspension->ChangeWheelbaseHeightPreview(AxisPosition::BACK, value);
}

void EditorOnlyTuningInAutodealer::OnWheelRadiusChanged(float value) {
    // One value serves both axles, so a difference between front and rear sizes is lost here.
    Build().wheelsSettingsData.rimsSize = Build().wheelsSettingsData.rimsSizeB = value;
    currentVehicle->vehicleTuner->rims.ChangeRimsRadius(value, AxisPosition::NONE, 0.2f);
}

void EditorOnlyTuningInAutodealer::OnWheelWidthChanged(float value) {
    Build().wheelsSettingsData.rimsWidthFront = Build().wheelsSettingsData.rimsWidthBack = value;
    RespawnVehicle();
}

void EditorOnlyTuningInAutodealer::RespawnVehicle() const {
    // Without a callback the edit stays in the build and the car is not reloaded.
    if (onReloadCar)
        onReloadCar();
}

// Model numbers start at 1. With a count of 5, going forward from 5 gives 6 and wraps to 1, going
// back from 1 gives 0 and wraps to 5, and going forward from 3 gives 4.
int EditorOnlyTuningInAutodealer::NextModel(int current, int count, bool forward) {
    const int next = forward ? current + 1 : current - 1;
    return next > count ? 1 : next < 1 ? count : next;
}

void EditorOnlyTuningInAutodealer::StepRim(bool forward) {
    WheelsSettingsData& wheels = Build().wheelsSettingsData;
    // The front rim decides the step and the rear follows: with 3 in front and 7 behind, going
    // forward puts 4 on both. This relies on the ids running from 1 to the asset count without
    // gaps.
    wheels.rimsID = wheels.rimsIDBack = NextModel(wheels.rimsID, DB::Get<RimsDB>().GetAssetsCount(), forward);
    RespawnVehicle();
}

void EditorOnlyTuningInAutodealer::StepTire(bool forward) {
    WheelsSettingsData& wheels = Build().wheelsSettingsData;
    // Steps from the front tyre in the same way and overwrites the rear one.
    wheels.tyreType = wheels.tyreTypeBack = NextModel(wheels.tyreType, DB::Get<TiresDB>().GetAssetsCount(), forward);
    RespawnVehicle();
}

} // namespace game
