#include "game/core/records/build/decal_group.h"

#include "engine/base/random.h"

namespace game {

std::shared_ptr<DecalData> DecalData::New(int spriteID) {
    return std::make_shared<DecalData>(GenerateID(), colors::white, spriteID);
}

std::string DecalData::GenerateID() {
    return NewGuid();
}

void DecalData::Replace(const DecalData& source) {
    DecalData replacement = source;
    replacement.uID = uID;
    replacement.orderLayer = orderLayer;
    *this = std::move(replacement);
}

void DecalData::CopyWithNewID(const DecalData& source) {
    Replace(source);
    uID = GenerateID();
}

std::shared_ptr<DecalGroup> DecalGroup::New(std::string id, std::string name) {
    return std::make_shared<DecalGroup>(
        DecalGroup{.id = std::move(id), .name = std::move(name), .placement = DecalPlacement::BODY});
}

void DecalGroup::AddDecal(std::shared_ptr<DecalData> decal) {
    isBuyed = false;
    decals.push_back(std::move(decal));
}

void DecalGroup::RemoveDecal(const std::string& uID) {
    std::erase_if(decals, [uID](const auto& decal) { return decal->uID == uID; });
}

bool DecalGroupList::Exists(const DecalGroup& group) const {
    return std::ranges::any_of(list, [&](const auto& other) { return other->id == group.id; });
}

int DecalGroupList::CountAllDecals() const {
    int count = 0;
    for (const std::shared_ptr<DecalGroup>& group : list)
        count += group->DecalsCount();
    return count;
}

} // namespace game
