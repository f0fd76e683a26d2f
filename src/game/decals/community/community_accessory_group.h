#pragma once

#include "game/api/containers/data_containers_service.h"
#include "game/core/records/build/accessory_group.h"

namespace game {

/// An accessory group as players publish it. Its payload is the group's record itself, shared with the car's build,
/// so what the player changes later goes with the next save.
struct CommunityAccessoryGroup : wire::DataContainer<std::shared_ptr<AccessoryGroup>> {
    CommunityAccessoryGroup() { type = wire::accessoryGroupsKind; }
    /// Open to all and written by its owner. A group without a name takes its id as its name, in the build too.
    CommunityAccessoryGroup(std::shared_ptr<AccessoryGroup> group, UID uid, std::string clubID, std::string carID);

    /// A group installed from someone else's is not theirs to publish.
    bool IsCopy() const { return Value && Value->IsCopy(); }
    bool CanBePublished() const { return !IsCopy(); }
    void SetData(std::shared_ptr<AccessoryGroup> accessoryGroup);
};

struct CommunityAccessoryGroupsFilter : DataContainerFilter {};

/// A page of published groups. An entry may be null.
struct CommunityAccessoryGroupList : wire::DataContainerList<std::shared_ptr<CommunityAccessoryGroup>> {
    /// Never null.
    std::vector<std::shared_ptr<CommunityAccessoryGroup>>& Lots();
    int Count() { return static_cast<int>(Lots().size()); }
    bool IsEmpty() { return Count() == 0; }

    /// Newest published first; groups published at the same moment keep no particular order.
    void SortByCreateDate();
    /// Most installed first.
    void SortByInstalls();
    /// What the server leaves for the game to sort: only the orders that it does not give itself.
    void SortByFilter(const DataContainerFilter& filter);

    /// A fresh empty list, for a search that failed.
    static std::shared_ptr<CommunityAccessoryGroupList> Empty() {
        return std::make_shared<CommunityAccessoryGroupList>();
    }
};

/// The published accessory groups, on the server.
class CommunityGroupService : public IService {
public:
    static constexpr std::string_view Key = wire::accessoryGroupsKind;

    /// Null when the group has not been published, or the request failed.
    Task<std::shared_ptr<CommunityAccessoryGroup>> Load(std::shared_ptr<AccessoryGroup> group);
    /// The container as the server stored it, or null.
    Task<std::shared_ptr<CommunityAccessoryGroup>> Save(std::shared_ptr<CommunityAccessoryGroup> group);
    Task<std::shared_ptr<CommunityAccessoryGroupList>> Find(std::shared_ptr<CommunityAccessoryGroupsFilter> filter);
    Task<bool> CountInstallation(std::shared_ptr<CommunityAccessoryGroup> group);
    Task<bool> TryRemove(std::shared_ptr<CommunityAccessoryGroup> group);

private:
    std::shared_ptr<BaseDataContainersService> service = Services::Get<BaseDataContainersService>();
};

} // namespace game
