#include "game/decals/accessories/accessory_group_tuner.h"

#include "game/core/config/game_settings_db.h"
#include "game/core/registry/db.h"

namespace game {

std::pair<Ref<Node>, Ref<Node>> AccessoryGroupTuner::LetGoOfGroups() {
    groups.clear();
    return {std::exchange(content, {}), std::exchange(bedContent, {})};
}

void AccessoryGroupTuner::SpawnAllGroups() {
    DestroyAllSpawnedGroups();
    if (!IsEditable())
        return;
    for (const auto& record : build->accessoryGroups)
        CreateGroup(record)->data->SetAsBuyed();
}

void AccessoryGroupTuner::DestroyAllSpawnedGroups() {
    for (const Group& group : std::exchange(groups, {}))
        group->DestroySelf();
}

AccessoryGroupTuner::Group AccessoryGroupTuner::CreateGroup(std::shared_ptr<AccessoryGroup> record) {
    if (!IsEditable())
        return nullptr;
    const auto group = std::make_shared<AccessoryGroupTransform>(record, ParentFor(*record));
    accessoriesTuner.CreateAccessoryParts(*group);
    return groups.emplace_back(group);
}

AccessoryGroupTuner::Group AccessoryGroupTuner::CreateNewEmptyGroup() {
    return Install(AccessoryGroup::NewEmptyGroup(NewGuid(), GetNextGroupName()));
}

AccessoryGroupTuner::Group AccessoryGroupTuner::CopyGroup(AccessoryGroupTransform& group) {
    group.Save();
    return Install(group.data->Clone(NewGuid()));
}

AccessoryGroupTuner::Group AccessoryGroupTuner::InstallExternalGroup(std::shared_ptr<AccessoryGroup> record) {
    return Install(IsGroupInstalled(*record) ? record->Clone(NewGuid()) : record);
}

bool AccessoryGroupTuner::IsGroupInstalled(const AccessoryGroup& record) const {
    return std::ranges::any_of(build->accessoryGroups, [&](const auto& other) { return other->id == record.id; });
}

void AccessoryGroupTuner::DeleteGroup(Group group) {
    if (!IsEditable())
        return;
    std::erase(build->accessoryGroups, group->data);
    std::erase(groups, group);
    group->DestroySelf();
}

void AccessoryGroupTuner::AttachToBed(AccessoryGroupTransform& group, bool attach) {
    if (!IsEditable())
        return;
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

int AccessoryGroupTuner::PartsCount() const {
    size_t count = 0;
    for (const Group& group : groups)
        count += group->parts.size();
    return static_cast<int>(count);
}

int AccessoryGroupTuner::AccessoryPartsLimit() {
    return DB::Get<GameSettingsDB>().accessoriesLimitOnOneVehicle;
}

AccessoryGroupTuner::Group AccessoryGroupTuner::Install(std::shared_ptr<AccessoryGroup> record) {
    if (!IsEditable())
        return nullptr;
    build->accessoryGroups.push_back(record);
    return CreateGroup(std::move(record));
}

Node& AccessoryGroupTuner::ParentFor(const AccessoryGroup& record) const {
    return record.attachToBed && CanAttachToBed() ? *bedContent : *content;
}

} // namespace game
