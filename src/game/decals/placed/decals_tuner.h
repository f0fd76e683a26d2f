/*
 * Declares the editor that ties a build's decal records to the groups shown on one car. It holds
 * the car, the build, the factory that makes decals and the cached map of surfaces, and hands out
 * groups as shared pointers that it also keeps in its own list.
 */
#pragma once

#include "game/core/records/build/car_tuning_data.h"
#include "game/decals/placed/decals_factory.h"
#include "game/decals/projection/decal_placement_map.h"

namespace game {

/// Puts a build's decals on its car, and keeps the two in step through every edit.
class DecalsTuner {
public:
    using Group = std::shared_ptr<DecalGroupTransform>;

    // The placement map is initialised first, as it is declared first, and takes the parameter,
    // not the member of the same name that is not set yet.
    DecalsTuner(CarSettings& vehicle, std::shared_ptr<CarTuningData> build)
        : placementMap(vehicle), vehicle(vehicle), build(std::move(build)) {}

    void SpawnAllGroups();
    Group CreateGroup(std::shared_ptr<DecalGroup> record);
    Group CreateNewEmptyGroup();
    // The number is the count of groups so far: with two groups present the name is "Group 2".
    std::string GetNextGroupName() const { return fmt::format("Group {0}", groups.size()); }
    void Remove(Group group);
    bool CanAttachToBed() const { return static_cast<bool>(vehicle->attacheddecalsContent); }
    /// An error on a car without a bed.
    void AttachToBedGroup(DecalGroupTransform& group, bool attach);
    void ChangePlacement(DecalGroupTransform& group, DecalPlacement placement);

    // Neither renders the new decal.
    std::shared_ptr<DecalTransform> AddNewDecal(int spriteID, DecalGroupTransform& group,
                                                const DecalTransform* spawnPosition = nullptr);
    std::shared_ptr<DecalTransform> Copy(DecalTransform& decal, DecalGroupTransform& group);
    void Remove(DecalTransform& decal, DecalGroupTransform& group);

    void ForceRenderDecalGroup(DecalGroupTransform& group);
    void ForceRenderDecal(const DecalGroupTransform& group, DecalTransform& decal);

    // Counts the build's records, so a decal whose node could not be made is included.
    int InstalledDecalsCount() const { return build->decalsGroups.CountAllDecals(); }
    // Neither AddNewDecal nor Copy checks this limit; comparing it with the installed count is
    // left to the caller.
    static int DecalsCountLimit();

    DecalPlacementMapCached placementMap;
    std::vector<Group> groups;

private:
    Node& ParentFor(const DecalGroup& record) const;

    Ref<CarSettings> vehicle;
    std::shared_ptr<CarTuningData> build;
    DecalsFactory factory;
};

} // namespace game
