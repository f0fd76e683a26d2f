/*
 * Pairs live in a vector in the order of their first insertion, and a tree map leads from each key
 * to its index there. Lookups go through the tree into the vector, while iteration and comparison
 * use the vector alone. Both must change together, so that the index stored for a key is where its
 * pair sits.
 */
#pragma once

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace engine {

/// A map that keeps its entries in the order in which they were first added. Keys must not be changed in place.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> items) {
        // A key listed twice keeps its first place and takes its last value.
        for (const auto& [key, value] : items)
            (*this)[key] = value;
    }

    Value& operator[](const Key& key) {
        // The current size is the index the new pair will get; a known key keeps its old index.
        const auto [position, isNew] = positions.try_emplace(key, entries.size());
        if (isNew)
            entries.emplace_back(key, Value());
        return entries[position->second].second;
    }

    /// Null when the key is absent.
    const Value* Find(const Key& key) const {
        const auto position = positions.find(key);
        return position == positions.end() ? nullptr : &entries[position->second].second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    Value ValueOr(const Key& key, Value fallback) const {
        const Value* found = Find(key);
        return found ? *found : fallback;
    }

    bool erase(const Key& key) {
        const auto removed = positions.extract(key);
        if (!removed)
            return false;
        entries.erase(entries.begin() + removed.mapped());
        // Pairs behind the removed one have moved down by one: after erasing index 1 of 3, index 2
        // becomes 1 and index 0 stays.
        for (auto& [other, position] : positions)
            position -= position > removed.mapped();
        return true;
    }
    void clear() { *this = {}; }

    bool contains(const Key& key) const { return positions.contains(key); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    // Order counts: the same pairs added in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    std::vector<value_type> entries;
    std::map<Key, size_t> positions;
};

} // namespace engine
