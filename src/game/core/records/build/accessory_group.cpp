#include "game/core/records/build/accessory_group.h"

namespace game {

std::shared_ptr<AccessoryGroup> AccessoryGroup::NewEmptyGroup(std::string id, std::string name) {
    return std::make_shared<AccessoryGroup>(AccessoryGroup{.id = std::move(id), .name = std::move(name)});
}

std::shared_ptr<AccessoryGroup> AccessoryGroup::Clone(std::string newId) const {
    const auto copy = std::make_shared<AccessoryGroup>(*this);
    copy->id = std::move(newId);
    copy->source = IsCopy() ? source : id;
    copy->isBuyed = false;
    for (std::shared_ptr<AccessoriesData>& part : copy->parts) {
        const auto original = std::exchange(part, std::make_shared<AccessoriesData>());
        part->CopyWithNewID(*original);
    }
    return copy;
}

void AccessoryGroup::AddParts(std::shared_ptr<AccessoriesData> part) {
    isBuyed = false;
    parts.push_back(std::move(part));
}

} // namespace game
