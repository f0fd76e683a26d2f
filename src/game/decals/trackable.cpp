#include "game/decals/trackable.h"

namespace game {

using Items = std::vector<TrackableModificationManager::Item>;

void TrackableModificationManager::TrackNew(const Item& item) {
    if (!items.emplace(item->ID(), item).second)
        return;
    item->isNew = true;
    item->isDirty = item->isRemoved = false;
}

void TrackableModificationManager::TrackModification(const Item& item) {
    items.emplace(item->ID(), item);
    if (!item->isNew && !item->isRemoved)
        item->isDirty = true;
}

void TrackableModificationManager::TrackRemoval(const Item& item) {
    const auto entry = items.emplace(item->ID(), item).first;
    if (entry->second->isNew)
        items.erase(entry);
    else
        entry->second->isRemoved = true;
}

void TrackableModificationManager::RestoreItem(const std::string& id) {
    if (const auto entry = items.find(id); entry != items.end())
        entry->second->isRemoved = false;
}

Items TrackableModificationManager::GetNewItems() const {
    return Where([](const ITrackableItem& item) { return item.isNew && !item.isRemoved; });
}

Items TrackableModificationManager::GetDirtyItems() const {
    return Where([](const ITrackableItem& item) { return item.isDirty && !item.isRemoved; });
}

Items TrackableModificationManager::GetRemovedItems() const {
    return Where([](const ITrackableItem& item) { return item.isRemoved; });
}

Items TrackableModificationManager::GetAllItems() const {
    return Where([](const ITrackableItem&) { return true; });
}

Items TrackableModificationManager::Where(bool (*matches)(const ITrackableItem&)) const {
    Items found;
    for (const auto& [id, item] : items)
        if (matches(*item))
            found.push_back(item);
    return found;
}

void TrackableItemUI::Init(const ITrackableItem& item) const {
    badgeNew->SetActive(item.isNew);
    badgeDirty->SetActive(item.isDirty);
    badgeRemoved->SetActive(item.isRemoved);
}

} // namespace game
