#pragma once

#include "game/prelude.h"

namespace game {

struct DynamicAccessoryDataItem {
    std::string id;      ///< what a build names it by
    std::string address; ///< of its template
};

/// The kinds of accessory that answer the engine.
struct DynamicAccessoriesDB {
    std::vector<DynamicAccessoryDataItem> accessories;

    /// Null for an unknown id.
    const DynamicAccessoryDataItem* GetById(std::string_view id) const {
        const auto found = std::ranges::find(accessories, id, &DynamicAccessoryDataItem::id);
        return found == accessories.end() ? nullptr : &*found;
    }
    /// The address of its template; null for an unknown id.
    const std::string* GetAccessoryTemplateByID(std::string_view id) const {
        const DynamicAccessoryDataItem* item = GetById(id);
        return item ? &item->address : nullptr;
    }
    const std::vector<DynamicAccessoryDataItem>& GetAll() const { return accessories; }

    /// Those whose templates the game registers.
    static DynamicAccessoriesDB Load();
};

} // namespace game
