/*
 * Keeps the cart of a tuning visit in step with the differences between the current build and the
 * one from entry. A fill compares both builds as JSON and turns each change into a line copied
 * from the product catalogue; collecting then converts those lines for sending. Reverting works on
 * the build and the car alone, so the reverted line stays in the cart until the next fill. The
 * privacy check is the lighter path: it compares two fields and adds or removes their lines in
 * place.
 */
#include "game/tuning/shop/tuning_shop_manager.h"

#include "engine/base/log.h"
#include "game/core/registry/db.h"
#include "game/tuning/paint/materials_lib.h"
#include "game/tuning/parameters/vehicle_parameters_manager.h"
#include "game/tuning/plates/license_plates_tuner.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/vehicle/car/car_settings.h"
#include "wire/tuning/build_changes.h"

namespace game {
namespace {

using enum SuspensionSettings;

// The numbers that each of the two settings lines stands for, as the build comparison groups them.
constexpr SuspensionSettings suspensionLine[] = {CAMBER_FRONT,
                                                 CAMBER_BACK,
                                                 WHEELBASE_WIDTH_FRONT,
                                                 WHEELBASE_WIDTH_BACK,
                                                 FRONT_SUSPENSION_LIFT_DOWN_LIMIT,
                                                 FRONT_SUSPENSION_LIFT_UP_LIMIT,
                                                 BACK_SUSPENSION_LIFT_DOWN_LIMIT,
                                                 BACK_SUSPENSION_LIFT_UP_LIMIT,
                                                 SUSPENSION_SPRING_FRONT,
                                                 SUSPENSION_SPRING_BACK,
                                                 SUSPENSION_DAMPER_FRONT,
                                                 SUSPENSION_DAMPER_BACK,
                                                 SUSPENSION_DISTANCE_FRONT,
                                                 SUSPENSION_DISTANCE_BACK,
                                                 CAR_WEIGHT};
// No key is in both lists, so reverting one line leaves the numbers of the other alone. The
// wheelbase is split between them: its widths belong to the suspension line, its lengths and
// heights to this one.
constexpr SuspensionSettings handlingLine[] = {
    ADAPTIVE_CAMBER,        MAX_STEER_ANGLE,       WHEELBASE_LENGHT_FRONT,      WHEELBASE_LENGHT_BACK,
    WHEELBASE_HEIGHT_FRONT, WHEELBASE_HEIGHT_BACK, FRONT_SUSPENSION_LIFT_SPEED, BACK_SUSPENSION_LIFT_SPEED,
    SPRING_STIFFNESS};

// Goes through the parameter objects instead of writing the build's fields directly. Each key
// listed above has to be present in All, because at() is a checked lookup.
void Revert(const VehicleParametersManager& parameters, std::span<const SuspensionSettings> keys) {
    for (const SuspensionSettings key : keys)
        parameters.All.at(key)->RevertDefaultValue();
}

} // namespace

// Starts from an empty cart, so calling it again never doubles a line. Two equal builds leave no
// line, which is what CarIsChanged reads. A change whose kind is missing from the catalogue throws
// midway, with the lines before it already in the cart.
void TuningShopManager::FillShopCart(const CarTuningData& tuned, const CarTuningData& original) {
    shopCart.clear();
    for (const wire::BuildChange& change : wire::CompareBuilds(ToJson(tuned), ToJson(original))) {
        // A copy, so the id and the longer name set below stay out of the shared catalogue.
        TuningProductPrice line = products.GetTuningProduct(change.kind);
        // Keyed changes concern one item, so several lines can share a kind and differ by uID. An
        // asset id is added to the name: \"Vinyl\" with the asset \"flame\" reads \"Vinyl
        // (flame)\". The lock makes RemoveTuning pass over the line.
        if (wire::IsKeyedChange(change.kind)) {
            line.uID = change.item;
            line.lockRevertChanged = true;
            if (!change.assetId.empty())
                line.productName += fmt::format(" ({})", change.assetId);
        }
        shopCart.push_back(std::move(line));
    }
}

std::vector<TuningCartProduct> TuningShopManager::CollectShopCart() const {
    std::vector<TuningCartProduct> lines;
    for (const TuningProductPrice& line : shopCart)
        lines.push_back(line.ToTuningCartProduct());
    return lines;
}

// The kind of the line alone selects what is undone; its uID plays no part. The record must hold a
// build and the vehicle a tuner, since both are dereferenced at once. Most cases restore the
// record first and then have the tuner bring the car in line with it.
void TuningShopManager::RemoveTuning(const CarTuningData& original, VehicleData& record, CarSettings& vehicle,
                                     const VehicleParametersManager& parameters, const TuningProductPrice& line) {
    if (line.lockRevertChanged)
        return;
    CarTuningData& tuned = *record.tuning;
    VehicleTuner& tuner = *vehicle.vehicleTuner;
    BodyPartsTuner& body = tuner.bodyPartsTuner;
    VisualDetails& details = tuned.visualDetails;
    const VisualDetails& before = original.visualDetails;
    WheelsSettingsData& wheels = tuned.wheelsSettingsData;
    const WheelsSettingsData& wheelsBefore = original.wheelsSettingsData;

    using enum TuningDetailStates;
    switch (line.id) {
    case RIMS:
        wheels.rimsID = wheelsBefore.rimsID;
        wheels.rimsIDBack = wheelsBefore.rimsIDBack;
        // The car shows what it will keep, which the rims alone would not.
        tuner.rims.ApplyRimsAndTiresOrCustomRims();
        break;
    case RIMS_EDIT:
        // Only the base rim goes back; other fields of the custom rims keep their edits. If the
        // entry build had no custom rims, the base of a default RimData is used instead.
        if (tuned.customRims)
            tuned.customRims->rimBaseID = original.customRims ? original.customRims->rimBaseID : RimData().rimBaseID;
        tuner.rims.ApplyRimsAndTiresOrCustomRims();
        break;
    case TIRES_CHANGED:
        wheels.tyreType = wheelsBefore.tyreType;
        wheels.tyreTypeBack = wheelsBefore.tyreTypeBack;
        tuner.rims.ApplyRimsAndTiresOrCustomRims();
        break;
    case RIMS_SIZE_CHANGED:
        wheels.rimsSize = wheelsBefore.rimsSize;
        wheels.rimsSizeB = wheelsBefore.rimsSizeB;
        wheels.rimsWidthFront = wheelsBefore.rimsWidthFront;
        wheels.rimsWidthBack = wheelsBefore.rimsWidthBack;
        tuner.rims.ApplyRimsAndTiresOrCustomRims();
        break;
    // From here to the windows, no field is written in this method: the entry index goes to the
    // body parts tuner, the same route that the equipment arrows take.
    case COOLERS: body.ChangeCooler(before.coolerAir); break;
    case CONTINENTAL_KITS: body.ChangeSpecialTuning(before.specialTuning); break;
    case VISORS: body.ChangeVisor(before.visor); break;
    case WHEEL_ARCH: body.ChangeWheelArch(before.arch); break;
    case ROOF_CHANGED: body.ChangeRoof(before.roof); break;
    case GRILL_CHANGED: body.ChangeGrill(before.grill); break;
    case MOLDINGS_CHANGED: body.ChangeMoldings(before.molding); break;
    case WINDOWS_CHANGED: body.ChangeWindows(before.windows); break;
    case INTERIOR:
        // The interior is set up again without an index being passed, so the record has to be
        // restored before the call.
        details.inter = before.inter;
        body.InitInterior();
        break;
    case BED: details.bed = before.bed; break;
    case PAINT: {
        // A copy, so that the entry build stays the base of the cart; the slots then edit the copy.
        const auto copy = original.Clone();
        tuned.paintParams = copy->paintParams;
        // The paint data has just been replaced, so the slots are bound to the build again before
        // the body and the rims are repainted.
        tuner.MaterialSlotsTuner()->Rebind(record.tuning, MaterialSlotsFactory(DB::Get<MaterialsLib>()));
        body.Repaint();
        tuner.rims.RepaintAll();
        break;
    }
    case LICENSE_PLATE:
        // The trip through JSON yields separate plates, so later edits to them cannot reach the
        // entry build.
        tuned.licensePlates = FromJson<LicensePlates>(ToJson(original.licensePlates));
        if (tuner.LicensePlateTuner())
            tuner.LicensePlateTuner()->ApplyTuning();
        break;
    case ENGINE_SOUND_CHANGED: tuned.soundEngine = original.soundEngine; break;
    case HORN_CHANGED: tuned.soundHorn = original.soundHorn; break;
    case PRIVACY: tuned.isHidden = original.isHidden; break;
    case MIN_PRICE: tuned.minPrice = original.minPrice; break;
    case SUSPENSION_SETTINGS:
        // The maximum speed is not among the listed keys, so it is copied by hand; the handling
        // line does the same for power, drift and wheel drive.
        Revert(parameters, suspensionLine);
        tuned.maxSpeed = original.maxSpeed;
        break;
    case SPEED_AND_HANDLING:
        Revert(parameters, handlingLine);
        tuned.power = original.power;
        tuned.drift = original.drift;
        // The drive is set on the car only when it differs, so reverting some other handling
        // number does not touch it.
        if (tuned.wheelDrive != original.wheelDrive) {
            tuned.wheelDrive = original.wheelDrive;
            tuner.SetWheelDrive(tuned.wheelDrive);
        }
        break;
    case ENGINE_CHANGED:
        tuned.enginePreset = original.enginePreset;
        tuner.FitEngine(tuned);
        break;
    case GEARBOX_CHANGED:
        tuned.gearboxPreset = original.gearboxPreset;
        tuner.FitGearbox(tuned);
        break;
    case NITRO_CHANGED:
        tuned.nitroPreset = original.nitroPreset;
        tuner.FitNitro(tuned);
        break;
    case CENTER_OF_MASS_CHANGED:
        tuned.centerOfMassZLocalCoordinate = original.centerOfMassZLocalCoordinate;
        tuner.ChangeCenterOfMass(tuned.centerOfMassZLocalCoordinate);
        break;
    // These kinds have no single value to put back, so an unlocked line of one of them is an
    // error. Other kinds without a case are just logged and leave the build as it is.
    case NONE:
    case CURB_FEELERS:
    case DYNAMIC_ACCESSORIES_REMOVED:
    case DYNAMIC_ACCESSORIES_CHANGED: throw Error("A cart line of kind {} cannot be reverted", EnumName(line.id));
    default: LogInfo("Nothing to revert for {}", EnumName(line.id)); break;
    }
}

void TuningShopManager::CheckPrivacyAndTradeCar(const CarTuningData& original, const CarTuningData& current) {
    Toggle(TuningDetailStates::PRIVACY, current.isHidden != original.isHidden);
    Toggle(TuningDetailStates::MIN_PRICE, current.minPrice != original.minPrice);
}

// Brings one line into agreement with the flag and does nothing when it already agrees. Hiding the
// car adds the privacy line, a repeated call adds no second one, and showing the car again removes
// it.
void TuningShopManager::Toggle(TuningDetailStates kind, bool changed) {
    const auto line = std::ranges::find(shopCart, kind, &TuningProductPrice::id);
    if (!changed && line != shopCart.end())
        shopCart.erase(line);
    else if (changed && line == shopCart.end())
        shopCart.push_back(products.GetTuningProduct(kind));
}

} // namespace game
