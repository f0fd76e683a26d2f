/*
 * Keeps the items edited in one visit in a map by ID and sets the marks on the items themselves.
 * The Track methods change the marks and the Get methods filter the map by them, so results come
 * in order of ID.
 */
#include "game/decals/trackable.h"

namespace game {

using Items = std::vector<TrackableModificationManager::Item>;

void TrackableModificationManager::TrackNew(const Item& item) {
    // An ID that is already tracked keeps its item and its marks.
    if (!items.emplace(item->ID(), item).second)
        return;
    item->SetNew(true);
    item->SetDirty(false);
    item->SetRemoved(false);
}

void TrackableModificationManager::TrackModification(const Item& item) {
    items.emplace(item->ID(), item);
    // A new item stays just new however often it is edited.
    if (!item->IsNew() && !item->IsRemoved())
        item->SetDirty(true);
}

void TrackableModificationManager::TrackRemoval(const Item& item) {
    // An item not tracked before is added here, so that a removal without an earlier edit is
    // recorded too.
    const auto entry = items.emplace(item->ID(), item).first;
    if (entry->second->IsNew())
        items.erase(entry);
    else
        entry->second->SetRemoved(true);
}

// The change mark outlasts a removal, so an item that was edited, removed and restored shows up in
// GetDirtyItems again. An unknown ID is ignored.
void TrackableModificationManager::RestoreItem(const std::string& id) {
    if (const auto entry = items.find(id); entry != items.end())
        entry->second->SetRemoved(false);
}

Items TrackableModificationManager::GetNewItems() const {
    return Where([](const ITrackableItem& item) { return item.IsNew() && !item.IsRemoved(); });
}

Items TrackableModificationManager::GetDirtyItems() const {
    return Where([](const ITrackableItem& item) { return item.IsDirty() && !item.IsRemoved(); });
}

Items TrackableModificationManager::GetRemovedItems() const {
    return Where([](const ITrackableItem& item) { return item.IsRemoved(); });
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

// A row can show the changed and removed badges together, since a removal does not clear the
// change mark.
void TrackableItemUI::Init(const ITrackableItem& item) const {
    badgeNew->SetActive(item.IsNew());
    badgeDirty->SetActive(item.IsDirty());
    badgeRemoved->SetActive(item.IsRemoved());
}

} // namespace game
