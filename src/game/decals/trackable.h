#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

#include <map>

namespace game {

/// Something that an editor's list marks as new, changed or removed. The marks outlive the tracker that set them.
class ITrackableItem {
public:
    virtual ~ITrackableItem() = default;

    virtual const std::string& ID() const = 0;

    bool IsNew() const { return isNew; }
    bool IsDirty() const { return isDirty; }
    bool IsRemoved() const { return isRemoved; }
    void SetNew(bool value) { isNew = value; }
    void SetDirty(bool value) { isDirty = value; }
    void SetRemoved(bool value) { isRemoved = value; }

private:
    bool isNew = false;
    bool isDirty = false;
    bool isRemoved = false;
};

/// What has been edited during one visit to an editor.
class TrackableModificationManager {
public:
    using Item = std::shared_ptr<ITrackableItem>;

    void TrackNew(const Item& item);
    void TrackModification(const Item& item);
    /// A new item leaves no trace.
    void TrackRemoval(const Item& item);
    void RestoreItem(const std::string& id);

    std::vector<Item> GetNewItems() const;
    std::vector<Item> GetDirtyItems() const;
    std::vector<Item> GetRemovedItems() const;
    std::vector<Item> GetAllItems() const;

private:
    std::vector<Item> Where(bool (*matches)(const ITrackableItem&)) const;

    std::map<std::string, Item> items;
};

/// The badges of one row in a list.
struct TrackableItemUI {
    void Init(const ITrackableItem& item) const;

    Ref<Node> badgeNew, badgeDirty, badgeRemoved;
};

} // namespace game
