/*
 * Wraps an accessory group in the container that is published, orders the pages that come back,
 * and passes requests on to the general container service. The container points at the same record
 * as the car's build, so a change made through one is seen through the other. Requests that need a
 * kind use the one key, and a group is looked up by its own id.
 */
#include "game/decals/community/community_accessory_group.h"

namespace game {

CommunityAccessoryGroup::CommunityAccessoryGroup(std::shared_ptr<AccessoryGroup> group, UID uid, std::string clubID,
                                                 std::string carID) {
    id = group->id;
    ownerID = std::move(uid);
    read = wire::StoragePermission::Public;
    write = wire::StoragePermission::OwnerOnly;
    type = wire::accessoryGroupsKind;
    // Must come before Name is copied below, so that the record and the container carry the same
    // name.
    if (!group->name || group->name->empty())
        group->name = group->id;
    VehicleRef = std::move(carID);
    ClubID = std::move(clubID);
    Name = group->name;
    // Moved last, because the lines above still read through `group`.
    Value = std::move(group);
}

void CommunityAccessoryGroup::SetData(std::shared_ptr<AccessoryGroup> accessoryGroup) {
    // The name is read first; after the move the parameter is null.
    Name = accessoryGroup->name;
    Value = std::move(accessoryGroup);
}

// The list is optional in the container, so a missing one is created here and callers can count,
// sort and walk it without a check.
std::vector<std::shared_ptr<CommunityAccessoryGroup>>& CommunityAccessoryGroupList::Lots() {
    if (!list)
        list.emplace();
    return *list;
}

void CommunityAccessoryGroupList::SortByCreateDate() {
    std::ranges::stable_sort(Lots(), std::greater(), [](const auto& group) {
        return group ? group->publishAt.Ticks() : std::numeric_limits<int64_t>::min();
    });
}

// A null entry takes the lowest possible key and so ends up last: installs of 5, null and 9 become
// 9, 5, null. Equal counts stay in the order they had.
void CommunityAccessoryGroupList::SortByInstalls() {
    std::ranges::stable_sort(Lots(), std::greater(), [](const auto& group) {
        return group ? group->installCount : std::numeric_limits<int>::min();
    });
}

void CommunityAccessoryGroupList::SortByFilter(const DataContainerFilter& filter) {
    // The server already lists in the order of the newest change and of the most installs.
    if (filter.LastCreated)
        SortByCreateDate();
    // With both flags set the installs decide, and the date order survives among equal counts
    // because this second sort is stable.
    if (filter.MostLiked)
        SortByInstalls();
}

Task<std::shared_ptr<CommunityAccessoryGroup>> CommunityGroupService::Load(std::shared_ptr<AccessoryGroup> group) {
    // The constructor gives the container the group's own id, which is why that id finds it again.
    return service->Get<CommunityAccessoryGroup>(std::string(Key), group->id);
}

Task<std::shared_ptr<CommunityAccessoryGroup>>
CommunityGroupService::Save(std::shared_ptr<CommunityAccessoryGroup> group) {
    return service->Save(*group);
}

Task<std::shared_ptr<CommunityAccessoryGroupList>>
CommunityGroupService::Find(std::shared_ptr<CommunityAccessoryGroupsFilter> filter) {
    return service->Find<CommunityAccessoryGroupList>(std::string(Key), *filter);
}

Task<bool> CommunityGroupService::CountInstallation(std::shared_ptr<CommunityAccessoryGroup> group) {
    return service->CountInstallation(std::string(Key), group->id.value_or(""));
}

Task<bool> CommunityGroupService::TryRemove(std::shared_ptr<CommunityAccessoryGroup> group) {
    return service->Delete(*group);
}

} // namespace game
