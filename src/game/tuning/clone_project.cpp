/*
 * Copies decal groups and then accessory groups from one build to another, and has the car's
 * tuners show them. A group comes whole or not at all. Either kind is passed over when it is
 * switched off or the car has no tuner for it.
 */
#include "game/tuning/clone_project.h"

#include "engine/base/random.h"
#include "game/decals/accessories/accessory_group_tuner.h"
#include "game/decals/placed/decals_tuner.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/vehicle/car/car_settings.h"

namespace game {
namespace {

int Parts(const CarTuningData& build) {
    int parts = 0;
    for (const auto& group : build.accessoryGroups)
        parts += static_cast<int>(group->parts.size());
    return parts;
}

} // namespace

int CloneProject::ApplyTo(CarSettings& car, CarTuningData& build, const CarTuningData& from) const {
    VehicleTuner& tuner = *car.vehicleTuner;
    int groups = 0;
    if (decals && tuner.decalsTuner)
        for (const auto& group : from.decalsGroups.list) {
            // The first group that does not fit ends the copying, even if a later one is smaller.
            // With a limit of 100 and 90 decals present, groups of 8, 5 and 1 bring only the 8:
            // the 5 would make 103, and the 1 is not tried.
            if (build.decalsGroups.CountAllDecals() + static_cast<int>(group->decals.size()) >
                DecalsTuner::DecalsCountLimit())
                break;
            // The round trip through JSON makes new decals too, so the ids given below do not
            // reach the other car's build.
            const auto copy = FromJson<std::shared_ptr<DecalGroup>>(ToJson(*group));
            copy->source = group->id;
            copy->id = NewGuid();
            for (const auto& decal : copy->decals)
                decal->uID = NewGuid();
            build.decalsGroups.Add(copy);
            tuner.decalsTuner->CreateGroup(copy);
            ++groups;
        }
    if (accessories && tuner.AccessoryGroupsTuner() && tuner.AccessoryGroupsTuner()->IsEditable())
        for (const auto& group : from.accessoryGroups) {
            if (Parts(build) + static_cast<int>(group->parts.size()) >
                tuner.AccessoryGroupsTuner()->AccessoryPartsLimit())
                break;
            bool isCopy = false;
            tuner.AccessoryGroupsTuner()->InstallExternalGroup(group->Clone(NewGuid()), isCopy);
            ++groups;
        }
    return groups;
}

} // namespace game
