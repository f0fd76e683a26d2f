/*
 * Carries out edits to a car's decals on two sides at once: the records in the build, and the
 * groups and nodes that stand for them on the car. Records are the source: SpawnAllGroups discards
 * the groups and makes them anew from the build. Rendering a decal takes its surfaces from the
 * placement map by the group's placement, so the record has to be changed before the render.
 */
#include "game/decals/placed/decals_tuner.h"

#include "engine/base/log.h"
#include "game/core/config/game_settings_db.h"
#include "game/core/registry/db.h"

namespace game {
namespace {

/// What the player adds must be there; that the template gives nothing is a fault of the game.
std::shared_ptr<DecalTransform> Made(std::shared_ptr<DecalTransform> decal) {
    if (!decal)
        throw Error("Failed to instantiate decal object.");
    return decal;
}

} // namespace

void DecalsTuner::SpawnAllGroups() {
    // The list is emptied first, because CreateGroup below appends the new groups to it.
    for (const Group& group : std::exchange(groups, {}))
        group->DestroySelf();
    for (const auto& record : build->decalsGroups.list)
        CreateGroup(record)->data->SetAsBuyed();
}

DecalsTuner::Group DecalsTuner::CreateGroup(std::shared_ptr<DecalGroup> record) {
    const auto group = std::make_shared<DecalGroupTransform>(record, ParentFor(*record));
    // A decal that could not be made is skipped here, but its record stays in the build.
    for (const auto& decal : record->decals)
        if (const auto made = factory.CreateDecalOfGroup(decal, *group->transform))
            group->decals.push_back(made);
    // This waits until the decals are in, because it ends by taking the group's mirror image.
    ForceRenderDecalGroup(*group);
    return groups.emplace_back(group);
}

DecalsTuner::Group DecalsTuner::CreateNewEmptyGroup() {
    const auto record = DecalGroup::New(NewGuid(), GetNextGroupName());
    build->decalsGroups.Add(record);
    return CreateGroup(record);
}

// The group is taken by value, so that it outlives its erasure even if the caller passed an
// element of the list itself. A group that is not listed is logged, and is still taken out of the
// build and destroyed.
void DecalsTuner::Remove(Group group) {
    if (std::erase(groups, group) == 0)
        LogError("Can't remove Decal Group {}:{}, is not installed on vehicle yet.", group->data->name.value_or(""),
                 group->ID());
    build->decalsGroups.Remove(group->data);
    group->DestroySelf();
}

void DecalsTuner::AttachToBedGroup(DecalGroupTransform& group, bool attach) {
    if (!CanAttachToBed())
        throw Error("Cant attach group to Bed, parentOfBed is null.");
    // The flag is set first, because ParentFor reads it to choose the new parent.
    group.data->attachToBed = attach;
    group.ChangeParentOfGroup(ParentFor(*group.data));
}

void DecalsTuner::ChangePlacement(DecalGroupTransform& group, DecalPlacement placement) {
    group.data->placement = placement;
    group.SetDirty(true);
    ForceRenderDecalGroup(group);
}

std::shared_ptr<DecalTransform> DecalsTuner::AddNewDecal(int spriteID, DecalGroupTransform& group,
                                                         const DecalTransform* spawnPosition) {
    const auto decal = Made(factory.CreateDecalOfGroup(DecalData::New(spriteID), *group.transform));
    decal->data->decalSide = group.data->side;
    if (spawnPosition)
        decal->SetPositionAndRotation(*spawnPosition);
    group.OnAddPart(decal);
    return decal;
}

std::shared_ptr<DecalTransform> DecalsTuner::Copy(DecalTransform& decal, DecalGroupTransform& group) {
    // The copy is made from the record, so a pose that so far exists only on the node must be
    // saved first.
    decal.SaveCurrentPoses();
    const auto copy = Made(factory.CreateDecalCopy(decal, *group.transform));
    group.OnAddPart(copy);
    return copy;
}

void DecalsTuner::Remove(DecalTransform& decal, DecalGroupTransform& group) {
    decal.pivot->DestroyNow();
    group.OnRemovePart(decal);
}

void DecalsTuner::ForceRenderDecalGroup(DecalGroupTransform& group) {
    for (const auto& decal : group.decals)
        ForceRenderDecal(group, *decal);
    group.InitMirrorState();
}

void DecalsTuner::ForceRenderDecal(const DecalGroupTransform& group, DecalTransform& decal) {
    decal.Render(placementMap.GetBy(group.data->placement));
}

int DecalsTuner::DecalsCountLimit() {
    return DB::Get<GameSettingsDB>().decalsLimitOnOneVehicle;
}

Node& DecalsTuner::ParentFor(const DecalGroup& record) const {
    // A record that asks for the bed on a car without one falls back to the ordinary parent.
    return record.attachToBed && CanAttachToBed() ? *vehicle->attacheddecalsContent : *vehicle->decalsContent;
}

} // namespace game
