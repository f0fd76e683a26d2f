/*
 * Keeps three things in line: the lamps on the car, the list `lamps` and the records in the build.
 * A change in the number of lamps ends in `RefreshAdittionalFlaresList`, which reads the car anew,
 * rewrites the records and selects the last lamp. Lamp and record share an index, which is how the
 * selection finds both. A change of kind is written straight to the selected pair, without a
 * refresh.
 */
#include "game/tuning/lights/vehicle_lights_tuning.h"

#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "game/vehicle/lights/lights_factory.h"

namespace game {
namespace {

VehicleLightData RecordOf(const VehicleAdditionalLight& lamp) {
    const Node& node = lamp.GetNode();
    return {node.name, node.LocalPosition(), node.LocalEulerAngles(), node.LocalScale(), lamp.GetLightType()};
}

} // namespace

VehicleLightsTuning::VehicleLightsTuning(VehicleLights& vehicleLights, std::shared_ptr<CarTuningData> build)
    : vehicleLights(vehicleLights), build(std::move(build)) {
    RefreshAdittionalFlaresList();
}

void VehicleLightsTuning::RefreshAdittionalFlaresList() {
    lamps = vehicleLights->GetAdittionalLightsTransforms();
    // A lamp lights with the group of its kind, so each new one and each change of kind is handed over.
    vehicleLights->SetAdditionalLight(lamps);
    // The records and the selection are both derived from `lamps`, so they follow once it has been
    // read. With no lamps the index becomes -1, which means none.
    SaveSpawnedLights();
    SetLastIndex();
}

// Makes new records in the order of `lamps`. A record fetched before this call is no longer part
// of the build, so it should be fetched again and not kept.
void VehicleLightsTuning::SaveSpawnedLights() {
    build->lightPoses.clear();
    for (const Ref<VehicleAdditionalLight>& lamp : lamps)
        build->lightPoses.push_back(std::make_shared<VehicleLightData>(RecordOf(*lamp)));
}

Node& VehicleLightsTuning::GetSelectedLight() const {
    if (const Ref<VehicleAdditionalLight> lamp = GetSelectedLightComponent())
        return lamp->GetNode();
    throw Error("No lamp is selected ({} of {})", selectedLightIndex, lamps.size());
}

Ref<Node> VehicleLightsTuning::TryGetSelectedLight() const {
    const Ref<VehicleAdditionalLight> lamp = GetSelectedLightComponent();
    return lamp ? Ref<Node>(lamp->GetNode()) : nullptr;
}

Ref<VehicleAdditionalLight> VehicleLightsTuning::GetSelectedLightComponent() const {
    // The index can be set to anything from outside, so it is checked at each use: with three
    // lamps, 0 to 2 give one and -1 or 3 give none.
    return selectedLightIndex >= 0 && selectedLightIndex < std::ssize(lamps) ? lamps[selectedLightIndex] : nullptr;
}

std::shared_ptr<VehicleLightData> VehicleLightsTuning::GetSelectedLightData() const {
    if (GetSelectedLightComponent())
        return build->lightPoses.at(selectedLightIndex);
    LogInfo("no light data ");
    return nullptr;
}

void VehicleLightsTuning::SetLightTypeToSelected(VehicleLightType type) {
    const auto record = GetSelectedLightData();
    if (!record)
        return;
    const Ref<VehicleAdditionalLight> lamp = GetSelectedLightComponent();
    // The flares go out before the kind changes, while the lamp still counts as one of its old
    // kind.
    lamp->ActiveFlares(false);
    lamp->SetLightType(record->lightType = type);
    vehicleLights->SetAdditionalLight(lamps);
    // Sets the group to the state it already has, so that the lamp which has just joined it is lit
    // or dark like the rest.
    if (const Ref<LightGroup> group = vehicleLights->GetLightsGroupByType(type))
        group->SetActiveGroup(group->isActive);
}

Ref<VehicleAdditionalLight> VehicleLightsTuning::CopySelected() {
    return CreateCopyLight(RecordOf(*GetSelectedLightComponent()));
}

void VehicleLightsTuning::SetupAdditionalLight(VehicleAdditionalLight& light) {
    // Has to come before the refresh, which moves the selection: until then the selected lamp is
    // still the old one, whose pose is wanted. With nothing selected, the lamp keeps the pose it
    // was made with.
    if (const Ref<Node> selected = TryGetSelectedLight(); selected && selected != Ref<Node>(light.GetNode())) {
        Node& node = light.GetNode();
        node.SetLocalPosition(selected->LocalPosition());
        node.SetLocalEulerAngles(selected->LocalEulerAngles());
        node.SetLocalScale(selected->LocalScale());
    }
    RefreshAdittionalFlaresList();
}

// The rest runs after a wait and uses this object again, so the object has to live until the task
// is done.
Task<> VehicleLightsTuning::DeleteSelected() {
    GetSelectedLightComponent()->GetNode().Destroy();
    // Waits until the reference has gone empty, so that the refresh does not collect the lamp that
    // is being destroyed.
    co_await WaitUntil([doomed = GetSelectedLightComponent()] { return !doomed; });
    RefreshAdittionalFlaresList();
}

Ref<VehicleAdditionalLight> VehicleLightsTuning::CreateCopyLight(const VehicleLightData& record) {
    LogInfo("Instantiate additional lights - {} ", record.id);
    const Ref<VehicleAdditionalLight> lamp =
        LightsFactory::CreateAdditionalLight(record, *vehicleLights->additionalLightsContent);
    // When no lamp could be made, the refresh still runs, so the selection ends on the last lamp
    // in either case.
    if (lamp)
        SetupAdditionalLight(*lamp);
    else
        RefreshAdittionalFlaresList();
    return lamp;
}

} // namespace game
