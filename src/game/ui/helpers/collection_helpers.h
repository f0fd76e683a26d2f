#pragma once

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/prelude.h"

#include <vector>

namespace game {

// Each of these gives a changed copy; a wrong index is logged and changes nothing.

template <class T>
std::vector<T> AddToArrayAtIndex(std::vector<T> items, std::type_identity_t<T> item, size_t index) {
    if (index > items.size())
        LogInfo("Index outside the bounds of array. Object not added.");
    else
        items.insert(items.begin() + index, std::move(item));
    return items;
}

/// At the front.
template <class T>
std::vector<T> AddToArray(std::vector<T> items, std::type_identity_t<T> item) {
    return AddToArrayAtIndex(std::move(items), std::move(item), 0);
}

template <class T>
std::vector<T> RemoveFromArray(std::vector<T> items, const std::type_identity_t<T>& item) {
    if (items.empty())
        LogInfo("array length already 0.");
    std::erase(items, item);
    return items;
}

template <class T>
std::vector<T> RemoveFromArrayAtIndex(std::vector<T> items, size_t index) {
    if (items.empty())
        LogInfo("array has no elements to remove");
    else if (index >= items.size())
        LogInfo("Index outside the bounds of the array. Object not removed.");
    else
        items.erase(items.begin() + index);
    return items;
}

template <class T>
std::vector<T> EfficientShuffle(std::vector<T> items) {
    Random::Shared().Shuffle(items);
    return items;
}

/// Keeps the items whose flag is false. The flags set the length.
template <class T>
std::vector<T> RemoveAllSpecifiedIndicesFromArray(const std::vector<T>& items,
                                                  const std::vector<bool>& indicesToRemove) {
    std::vector<T> kept;
    for (size_t i = 0; i < indicesToRemove.size(); ++i)
        if (!indicesToRemove[i])
            kept.push_back(items.at(i));
    return kept;
}

/// Every position that holds the item.
template <class T>
std::vector<int> IndexOf(const std::vector<T>& items, const std::type_identity_t<T>& item) {
    std::vector<int> positions;
    for (int i = 0; i < std::ssize(items); ++i)
        if (items[i] == item)
            positions.push_back(i);
    return positions;
}

/// Moves a value to another key, over whatever was there. Says whether there was one.
template <class Map>
bool ChangeKey(Map& map, const typename Map::key_type& oldKey, const typename Map::key_type& newKey) {
    auto entry = map.extract(oldKey);
    if (entry)
        map.insert_or_assign(newKey, std::move(entry.mapped()));
    return !entry.empty();
}

template <class Map>
void RenameKey(Map& map, const typename Map::key_type& fromKey, const typename Map::key_type& toKey) {
    if (!ChangeKey(map, fromKey, toKey))
        throw std::out_of_range("There is no such key to rename");
}

} // namespace game
