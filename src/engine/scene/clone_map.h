#pragma once

#include "engine/base/ref.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

/// Which copy stands for which original while a subtree is cloned.
class CloneMap {
public:
    /// A reference into the cloned subtree is turned to the copy; any other stays as it is.
    template <class T>
    void Redirect(Ref<T>& reference) const {
        if (const auto copy = copies.find(reference.Handle().Find()); copy != copies.end())
            reference = dynamic_cast<T*>(copy->second);
    }

    template <class T>
    void Redirect(std::vector<Ref<T>>& references) const {
        for (Ref<T>& reference : references)
            Redirect(reference);
    }

private:
    friend class Node;

    void Add(const Object& original, Object& copy) {
        copies.emplace(&original, &copy);
        made.insert(&copy);
    }
    bool IsCopy(const Object& object) const { return made.contains(&object); }

    std::unordered_map<const Object*, Object*> copies;
    std::unordered_set<const Object*> made;
};

} // namespace engine
