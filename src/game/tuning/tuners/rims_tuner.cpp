/*
 * Fits rims and tyres to a car's wheels from the wheel settings of its build. Most changes write a
 * number into the build and then run ApplyRimsAndTiresOrCustomRims, which puts on the rims, then
 * the tyres, then sizes and widths, and paints last. A custom rim with parts takes precedence over
 * the built-in rim numbers. The build is shared with the car's other tuners, so what is written
 * here is seen there too.
 */
#include "game/tuning/tuners/rims_tuner.h"

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "game/tuning/rims/custom_rim.h"
#include "game/tuning/rims/rims_factory.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/vehicle/suspension/vehicle_suspension.h"
#include "game/vehicle/wheels/tire_settings.h"

namespace game {
namespace {

using enum AxisPosition;

// The comparison is a strict "greater than", so -5 itself counts as unset, while -4.9 is used as a
// size.
constexpr float unsetRimSize = -5;
constexpr float defaultRimSize = 0.2f;

// ALL answers with the front's number, even when the axles differ. A side that is none of the
// three is logged and gives -1.
int Chosen(AxisPosition side, int front, int back) {
    if (side == FRONT || side == BACK || side == ALL)
        return side == BACK ? back : front;
    LogError("Can't return value for side {0}", EnumName(side));
    return -1;
}

} // namespace

RimsTuner::RimsTuner(Ref<CarSettings> vehicle, std::shared_ptr<IVehiclePainter> painter,
                     std::shared_ptr<CarTuningData> data)
    : vehicle(vehicle), painter(std::move(painter)), data(std::move(data)) {
    // Changes the shared build itself, before this class first reads the rear numbers.
    Migrate(Wheels());
}

// With rimsID 7 and rimsIDBack -1 the rear becomes 7. From then on the rear has a number of its
// own, so a later change to the front alone no longer carries over to it.
void RimsTuner::Migrate(WheelsSettingsData& wheels) {
    if (wheels.rimsIDBack == -1)
        wheels.rimsIDBack = wheels.rimsID;
    if (wheels.tyreTypeBack == -1)
        wheels.tyreTypeBack = wheels.tyreType;
}

std::string RimsTuner::GetTireTemplate(int tyreType) {
    const std::string address = fmt::format("Tires/Tire_{0}", tyreType);
    return Template::Find(address) ? address : "Tires/Tire_1";
}

TireSettings& RimsTuner::CreateTire(int tyreType) {
    return Instantiate<TireSettings>(GetTireTemplate(tyreType));
}

// Rims go first, so that the sizes, widths and paint that follow land on the rims the car is going
// to wear.
void RimsTuner::ApplyRimsAndTiresOrCustomRims() {
    SetupCustomRims();
    ApplyRimsAndTires();
}

// The clean-up runs in both cases: without it, the parts of an earlier custom rim would stay on
// the car when the build goes back to built-in rims.
void RimsTuner::SetupCustomRims() {
    RimsFactory::CleanupVehicleCustomRimsTransforms(*vehicle);
    if (data->HasAnyCustomRimsParts()) {
        RimsFactory::InstantiateCustomRimsOnVehicle(*vehicle, data->customRims);
    } else {
        RimsFactory::ChangeAllRims(*vehicle, Wheels());
        RepaintRims();
    }
}

void RimsTuner::SetCustomRims(std::shared_ptr<RimData> rim) {
    data->customRims = std::move(rim);
    SetupCustomRims();
}

void RimsTuner::ApplyRimsAndTires() {
    const WheelsSettingsData& wheels = Wheels();
    ChangeAllTires(wheels);
    ChangeRimsRadius(wheels.rimsSize, FRONT, defaultRimSize);
    // An unset rear size follows the front: front 0.3 and rear -5 give 0.3 on both axles, and with
    // both unset the rear gets 0.2.
    ChangeRimsRadius(wheels.rimsSizeB, BACK, wheels.rimsSize > unsetRimSize ? wheels.rimsSize : defaultRimSize);
    ChangeRimsWidth(wheels.rimsWidthFront, FRONT);
    ChangeRimsWidth(wheels.rimsWidthBack, BACK);
    RepaintAll();
}

// The try block spans the whole loop, so a tyre that fails ends it: wheels already done keep their
// new tyres, later ones their old. The error is only logged, and ApplyRimsAndTires goes on to
// sizes and paint.
void RimsTuner::ChangeAllTires(const WheelsSettingsData& wheels) {
    try {
        for (const Ref<Wheel>& wheel : vehicle->suspension->wheels)
            wheel->tuning->SetNewTire(CreateTire(Chosen(wheel->axisPosition, wheels.tyreType, wheels.tyreTypeBack)));
    } catch (const std::exception& error) {
        LogError("Exception: Can't change all tires: {0}", error.what());
    }
}

void RimsTuner::SetGameRim(AxisPosition side, int index) {
    switch (side) {
    case FRONT: return SetGameRimFront(index);
    case BACK: return SetGameRimBack(index);
    case ALL: return SetGameRimAll(index);
    default: LogError("Side is not selected, can't apply Rim change, current value is: {0}", EnumName(side));
    }
}

void RimsTuner::SetGameTire(AxisPosition side, int index) {
    switch (side) {
    case FRONT: return SetGameTireFront(index);
    case BACK: return SetGameTireBack(index);
    case ALL: return SetGameAllTires(index);
    default: LogError("Side is not selected, can't apply Tire change, current value is: {0}", EnumName(side));
    }
}

// The custom rim has to go first, because SetupCustomRims would prefer it to the new number. It
// covers the whole car, so the rear returns to its built-in rim as well.
void RimsTuner::SetGameRimFront(int index) {
    data->customRims = nullptr;
    Wheels().rimsID = index;
    ApplyRimsAndTiresOrCustomRims();
}

void RimsTuner::SetGameRimBack(int index) {
    data->customRims = nullptr;
    Wheels().rimsIDBack = index;
    ApplyRimsAndTiresOrCustomRims();
}

void RimsTuner::SetGameRimAll(int index) {
    data->customRims = nullptr;
    Wheels().rimsID = Wheels().rimsIDBack = index;
    ApplyRimsAndTiresOrCustomRims();
}

// Leaves the custom rim in the build, so the pass below puts that rim on again together with the
// new tyres.
void RimsTuner::SetGameTireFront(int index) {
    Wheels().tyreType = index;
    ApplyRimsAndTiresOrCustomRims();
}

void RimsTuner::SetGameTireBack(int index) {
    Wheels().tyreTypeBack = index;
    ApplyRimsAndTiresOrCustomRims();
}

void RimsTuner::SetGameAllTires(int index) {
    Wheels().tyreType = Wheels().tyreTypeBack = index;
    ApplyRimsAndTiresOrCustomRims();
}

int RimsTuner::GetCurrentRimIndex(AxisPosition side) const {
    return Chosen(side, Wheels().rimsID, Wheels().rimsIDBack);
}

int RimsTuner::GetCurrentTireIndex(AxisPosition side) const {
    return Chosen(side, Wheels().tyreType, Wheels().tyreTypeBack);
}

// Here NONE, not ALL, stands for both axles: ALL would be compared with each wheel's own position
// like any other value.
void RimsTuner::ChangeRimsRadius(float value, AxisPosition side, float defaultValue) {
    for (const Ref<Wheel>& wheel : vehicle->suspension->wheels)
        if (side == NONE || wheel->axisPosition == side)
            wheel->tuning->SetRadius(value > unsetRimSize ? value : defaultValue);
}

void RimsTuner::ChangeRimsWidth(float value, AxisPosition side) {
    for (const Ref<Wheel>& wheel : vehicle->suspension->wheels)
        if (side == NONE || wheel->axisPosition == side)
            wheel->tuning->ChangeWidth(value);
}

// Stores the value as given, not the size it led to. After -5 both entries are unset, and the next
// ApplyRimsAndTires arrives at 0.2 for both axles again.
void RimsTuner::ChangeRimsSize(float value) {
    ChangeRimsRadius(value, NONE, defaultRimSize);
    Wheels().rimsSize = Wheels().rimsSizeB = value;
}

void RimsTuner::RepaintAll() {
    RepaintCustomRims();
    RepaintRims();
}

// Reaches the parts through the car's vehicleTuner, which must therefore be in place before any
// repaint; the constructor does not paint.
void RimsTuner::RepaintCustomRims() {
    for (const auto& part : vehicle->vehicleTuner->RimPartsTransforms())
        painter->Repaint(*part);
}

void RimsTuner::RepaintRims() {
    for (const Ref<Wheel>& wheel : vehicle->suspension->wheels)
        if (!wheel)
            LogError("wheel null");
        else
            wheel->tuning->ApplyMaterialsToWheel(painter->Get(MaterialSlot::RIMS), painter->Get(MaterialSlot::RIMS_ALT),
                                                 painter->Get(MaterialSlot::TIRE_WHITE_WALL));
}

} // namespace game
