#pragma once

#include "engine/scene/component.h"

#include <span>
#include <vector>

namespace engine {

/// A component that can be found, while it is active and enabled, among the others of type `T`. That is how the
/// renderer learns of it, and why none of these components needs a renderer to exist.
template <class T>
class Enlisted : public Component {
public:
    /// In no particular order, and good only until one is switched on or off.
    static std::span<T* const> All() { return all; }

protected:
    void OnEnable() override {
        slot = all.size();
        all.push_back(static_cast<T*>(this));
    }

    void OnDisable() override {
        all[slot] = all.back();
        static_cast<Enlisted*>(all[slot])->slot = slot;
        all.pop_back();
    }

private:
    static inline std::vector<T*> all;
    size_t slot = 0;
};

} // namespace engine
