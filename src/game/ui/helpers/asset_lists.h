#pragma once

#include "engine/base/json/record.h"
#include "engine/base/log.h"
#include "game/prelude.h"

namespace game {

/// An entry of a catalogue.
struct AssetItem {
    std::string id;

    void Describe(Fields& fields) { fields("id", id); }
};

template <class T>
concept IUniqueble = requires(T item) { std::string_view(item.id); };

/// A catalogue of entries with ids, in the order of its file.
template <IUniqueble T>
struct AssetList {
    /// The entries, for those who read the catalogue; its loader fills the field.
    const std::vector<T>& AssetsList() const { return assetsList; }

    std::vector<T> assetsList;

    /// The first with exactly that id; null when there is none.
    const T* GetByID(std::string_view id) const {
        const auto found = std::ranges::find(assetsList, id, &T::id);
        return found == assetsList.end() ? nullptr : &*found;
    }
    bool ExistWithID(std::string_view id) const { return GetByID(id) != nullptr; }
};

/// A catalogue in which a missing id is a fault.
template <IUniqueble T>
struct AutomatorListBase : AssetList<T> {
    const T* GetByID(std::string_view name) const {
        const T* found = AssetList<T>::GetByID(name);
        if (!found)
            LogError("This content id is not found : {}", name);
        return found;
    }

    /// Any index is good while there is an entry: it wraps around, and a negative one is mirrored.
    const T& GetByIndex(int index) const {
        const auto count = std::max<ptrdiff_t>(std::ssize(this->assetsList), 1);
        return this->assetsList.at(std::abs(index % count));
    }
};

} // namespace game
