/*
 * Joins a build to the car's model, physics and sound. The constructor creates the material slots
 * and the painter, and the rim and body tuners share that one painter; other tuners are handed
 * over later and may still be missing. Presets are looked up by the build's IDs, written into the
 * vehicle controller, and then brought into effect by a call that starts the part afresh. Weight
 * and centre of mass are set from the model's own values, which are remembered at construction.
 */
#include "game/tuning/tuners/vehicle_tuner.h"

#include "engine/audio/motor/motor_sound.h"
#include "engine/base/log.h"
#include "game/core/registry/db.h"
#include "game/decals/accessories/accessory_group_tuner.h"
#include "game/tuning/paint/materials_lib.h"
#include "game/tuning/rims/rim_spinner.h"
#include "game/vehicle/controller/my_vehicle_controller.h"
#include "game/vehicle/meshes/quarlen_mesh_combiner.h"
#include "game/vehicle/neon/vehicle_neon_tuner.h"
#include "game/vehicle/presets/gearbox_wrapper.h"
#include "game/vehicle/presets/vehicle_gearbox_and_engine_configs_db.h"
#include "game/vehicle/sound/engine_sound_bridge.h"
#include "game/vehicle/suspension/vehicle_suspension.h"

namespace game {

// Members are initialised in the order the class declares them, not the order of this list, so the
// painter must stay declared before the two tuners that take it. The tuners hold on to the tuning
// object itself: putting another one into the vehicle data later would leave them working on the
// old. Mass and centre of mass are read here as the base for later offsets, so the car must not
// yet carry any.
VehicleTuner::VehicleTuner(CarSettings& vehicle, const std::shared_ptr<VehicleData>& data)
    : materialSlotsTuner(
          std::make_shared<VehicleMaterialSlots>(data->tuning, MaterialSlotsFactory(DB::Get<MaterialsLib>()))),
      painter(std::make_shared<VehiclePainter>(materialSlotsTuner)),
      rims(vehicle, painter, data->tuning),
      bodyPartsTuner(data->tuning, vehicle, painter),
      vehicle(vehicle),
      defaultCenterOfMass(vehicle.com->LocalPosition()),
      defaultMass(vehicle.carRigidbody->Mass()) {}

// Adds the cooler, visor, interior and special tuning to the families that the body tuner's
// constructor shows. No repaint is needed, since hidden variants are painted too.
void VehicleTuner::InitBodyParts() {
    bodyPartsTuner.InitCooler();
    bodyPartsTuner.InitVisor();
    bodyPartsTuner.InitInterior();
    bodyPartsTuner.InitSpecialTuning();
    bodyPartsTuner.InitWheelArch();
    bodyPartsTuner.InitRoof();
    bodyPartsTuner.InitGrill();
    bodyPartsTuner.InitMoldings();
    bodyPartsTuner.InitWindows();
}

void VehicleTuner::InitSpinners() {
    for (const Ref<Wheel>& wheel : vehicle->suspension->wheels) {
        // The axles may wear different rims, so one without a spinner says nothing of the others.
        if (const Ref<RimSpinner> spinner = wheel->GetNode().GetComponent<RimSpinner>())
            spinner->SetRigidbody(vehicle->carRigidbody);
    }
}

void VehicleTuner::RefreshNeonOnCar(const CarData& data) {
    const CarTuningData& build = *data.tuning;
    vehicle->neonTuner->ChangeNeon(build.neon, build.neonColors, build.neonIntDuration, build.neonColorDuration);
}

std::pair<Ref<Node>, Ref<Node>> VehicleTuner::CombineCarAccessories() {
    std::pair<Ref<Node>, Ref<Node>> combined;
    // The group tuner arrives through Init; until then both halves of the pair come back null.
    if (!accessoryGroupTuner)
        return combined;
    const auto [content, bedContent] = accessoryGroupTuner->LetGoOfGroups();
    if (content)
        combined.first = QuarlenMeshCombiner::Combiner(*content);
    if (bedContent)
        combined.second = QuarlenMeshCombiner::Combiner(*bedContent);
    return combined;
}

// The preset must be in the controller before the wake-up call, which covers gearbox and engine
// together, so fitting one starts the other again too.
void VehicleTuner::SetEnginePreset(const EngineConfig& preset) {
    vehicle->myVehicleController->engine = preset;
    vehicle->myVehicleController->AwakeGearboxAndEngine();
}

// The wrapper comes last, so that the player's choice of automatic or manual is applied to the
// gearbox just started. It is added once and found again on later calls.
void VehicleTuner::SetGearboxPreset(const GearboxConfig& preset) {
    vehicle->myVehicleController->gearbox = preset;
    vehicle->myVehicleController->AwakeGearboxAndEngine();
    vehicle->GetNode().GetOrAddComponent<GearboxWrapper>().ApplySettings();
}

void VehicleTuner::SetNitroPreset(const NitroConfig& preset) {
    vehicle->myVehicleController->nitro = preset;
    vehicle->myVehicleController->InitNitro();
}

// Without a sound component the call logs and changes nothing; in FitEngine the engine itself has
// been fitted by then.
void VehicleTuner::SetEngineSound(const MotorTone& tone, float maxRpm) {
    if (!engineSoundsComponent)
        return LogError("Engine Sound controller not initialized ");
    engineSoundsComponent->SetNewSound(tone);
    engineSoundsComponent->SetMaxRpm(maxRpm);
}

void VehicleTuner::SetWheelDrive(AxisPosition wheelDrive) {
    vehicle->suspension->ChangeWheelsDrive(wheelDrive, *vehicle->myVehicleController);
}

// The car gets a copy of the preset, so changes to its engine do not reach the shared record. The
// sound's top revs come from that same preset, whichever tone the build has chosen.
void VehicleTuner::FitEngine(const CarTuningData& build) {
    const auto& presets = DB::Get<VehicleGearboxAndEngineConfigsDb>();
    const VehicleEngineConfigScriptable& engine = presets.GetEngineConfigByID(build.enginePreset);
    SetEnginePreset(engine.GetCopyConfig());
    SetEngineSound(presets.EngineTone(build.soundEngine, engine), engine.config.maxRPM);
}

void VehicleTuner::FitGearbox(const CarTuningData& build) {
    SetGearboxPreset(
        DB::Get<VehicleGearboxAndEngineConfigsDb>().GetGearboxConfigByID(build.gearboxPreset).GetCopyConfig());
}

void VehicleTuner::FitNitro(const CarTuningData& build) {
    SetNitroPreset(DB::Get<VehicleGearboxAndEngineConfigsDb>().GetNitroConfigByID(build.nitroPreset).GetCopyConfig());
}

void VehicleTuner::ChangeMaxSteerAngle(int degrees) {
    vehicle->myVehicleController->Steer().maxSteerAngle = static_cast<float>(degrees);
}

void VehicleTuner::ChangeAdaptiveCamber(int degrees) {
    vehicle->suspension->SetAdaptiveCamberValue(degrees);
}

// Counts from the remembered mass, so calls do not add up: on a car of 1200, an offset of 50 gives
// 1250, and 30 after that gives 1230.
void VehicleTuner::ChangeWeight(float offset) {
    vehicle->carRigidbody->SetMass(defaultMass + offset);
}

// Also counts from the remembered position: 0 restores the model's own, and a negative offset
// moves the centre backwards.
void VehicleTuner::ChangeCenterOfMass(float offset) {
    vehicle->com->SetLocalPosition(defaultCenterOfMass + axis::forward * offset);
}

} // namespace game
