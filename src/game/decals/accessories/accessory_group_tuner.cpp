/*
 * Keeps three things in step: the group records in the build, their nodes on the car and the list
 * in `groups`. New groups go through Install, which puts the record into the build and then has
 * CreateGroup show it; spawning calls CreateGroup alone, since those records are in the build
 * already. `accGroupsParent` doubles as the switch for editing: once LetGoOfGroups has emptied it,
 * the edits return early.
 */
#include "game/decals/accessories/accessory_group_tuner.h"

namespace game {

// The callback holds `this`, so the tuner has to stay where it was made: a copy's parts would
// report their changes to the original.
AccessoryGroupTuner::AccessoryGroupTuner(AccessoriesFactory accessoriesFactory,
                                         std::shared_ptr<IVehiclePainter> vehicleTunerPainter, Node& accGroupsParent,
                                         Ref<Node> accGroupsBedParent, std::shared_ptr<CarTuningData> build)
    : accessoriesTuner{accessoriesFactory, std::move(vehicleTunerPainter),
                       [this](AccessoryGroupTransform& group) { OnGroupChangedAction(group); }},
      accGroupsParent(accGroupsParent),
      accGroupsBedParent(accGroupsBedParent),
      build(std::move(build)) {}

std::pair<Ref<Node>, Ref<Node>> AccessoryGroupTuner::LetGoOfGroups() {
    // The groups are dropped from the list without DestroySelf, because their nodes are about to
    // be handed over.
    groups.ClearAll();
    return {std::exchange(accGroupsParent, {}), std::exchange(accGroupsBedParent, {})};
}

void AccessoryGroupTuner::SpawnAllGroups() {
    // Clearing first means that a second call does not show the groups twice.
    DestroyAllSpawnedGroups();
    if (!IsEditable())
        return;
    for (const auto& record : build->accessoryGroups) {
        // This does not touch the build's list, so looping over it is fine; Install would append
        // to it during the loop.
        CreateGroup(record);
        UpdateBuyedStatus(*record);
    }
}

void AccessoryGroupTuner::DestroyAllSpawnedGroups() {
    for (const Group& group : groups.List())
        group->DestroySelf();
    groups.ClearAll();
}

AccessoryGroupTuner::Group AccessoryGroupTuner::CreateGroup(std::shared_ptr<AccessoryGroup> groupData) {
    if (!IsEditable())
        return nullptr;
    const auto group = std::make_shared<AccessoryGroupTransform>(groupData, ParentFor(*groupData));
    // The parts come before Add, which counts them. Making them here does not call the change
    // callback, so the other order would leave them out of the count.
    accessoriesTuner.CreateAccessoryParts(*group);
    groups.Add(group);
    return group;
}

AccessoryGroupTuner::Group AccessoryGroupTuner::CreateNewEmptyGroup() {
    // The number is how many groups the build has before this one: with two there, the new one is
    // "Group 2".
    return Install(AccessoryGroup::NewEmptyGroup(GenerateNewGroupID(), GetNextGroupName()));
}

void AccessoryGroupTuner::Save(AccessoryGroupTransform* group) {
    if (group)
        group->Save();
}

AccessoryGroupTuner::Group AccessoryGroupTuner::CopyGroup(AccessoryGroupTransform& group) {
    // The clone is made from the record, so poses changed in the scene must be written there
    // first.
    Save(&group);
    return Install(group.data->Clone(GenerateNewGroupID()));
}

AccessoryGroupTuner::Group AccessoryGroupTuner::InstallExternalGroup(std::shared_ptr<AccessoryGroup> group,
                                                                     bool& isCopy) {
    // Asked before Install, which puts the record into the build and would make the answer true
    // every time. A group that is not a copy shares its record with the caller.
    isCopy = IsGroupInstalled(*group);
    return Install(isCopy ? group->Clone(GenerateNewGroupID()) : group);
}

bool AccessoryGroupTuner::IsGroupInstalled(const AccessoryGroup& group) const {
    return std::ranges::any_of(build->accessoryGroups, [&](const auto& other) { return other->id == group.id; });
}

void AccessoryGroupTuner::UpdateBuyedStatus(AccessoryGroup& group) const {
    if (IsGroupInstalled(group))
        group.SetAsBuyed();
}

// Taken by value, so the group outlives its removal from the list even when the caller passes an
// element of that list.
void AccessoryGroupTuner::DeleteGroup(Group group) {
    if (!IsEditable())
        return;
    RemoveGroupFromVehicleData(*group);
    groups.Remove(group);
    group->DestroySelf();
}

void AccessoryGroupTuner::AttachToBed(AccessoryGroupTransform& group, bool attach) {
    if (!IsEditable())
        return;
    // Thrown before the record is touched, and for detaching as well as attaching.
    if (!CanAttachToBed())
        throw Error("Cant attach group to Bed, AccGroupsParent is null.");
    group.data->attachToBed = attach;
    group.ChangeParentOfGroup(ParentFor(*group.data));
}

void AccessoryGroupTuner::ToggleMirrorState(AccessoryGroupTransform& group) {
    if (!IsEditable())
        return;
    group.data->isMirrored = !group.data->isMirrored;
    group.InitMirrorState();
}

AccessoryGroupTuner::Group AccessoryGroupTuner::Install(std::shared_ptr<AccessoryGroup> record) {
    if (!IsEditable())
        return nullptr;
    // The build and the group on the car share this one record, so later edits to it reach the
    // build without being copied back.
    AddGroupToVehicleData(record);
    return CreateGroup(std::move(record));
}

Node& AccessoryGroupTuner::ParentFor(const AccessoryGroup& record) const {
    // A record meant for the bed stands with the ordinary groups on a car without one, and keeps
    // its flag. Call this only while editable, as the ordinary parent is then known to exist.
    return record.attachToBed && CanAttachToBed() ? *accGroupsBedParent : *accGroupsParent;
}

void AccessoryGroupTuner::OnGroupChangedAction(AccessoryGroupTransform&) {
    groups.RecalculatePartsCount();
}

} // namespace game
