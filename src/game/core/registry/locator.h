#pragma once

#include "game/prelude.h"

#include <map>
#include <memory>
#include <typeindex>
#include <utility>

namespace game {

/// Long-lived objects, found by the type under which they were registered. It keeps them alive.
class Locator {
public:
    /// Replaces what was there, unless `single` asks for the first registration to stand.
    template <class T>
    void Register(std::type_identity_t<std::shared_ptr<T>> service, bool single = false) {
        if (!single || !container.contains(typeid(T)))
            container[typeid(T)] = std::move(service);
    }

    template <class T>
    void UnRegister() {
        container.erase(typeid(T));
    }

    /// Asking for what was never registered is a programming error: it is logged and thrown.
    template <class T>
    std::shared_ptr<T> Resolve() const {
        return std::static_pointer_cast<T>(Resolve(typeid(T)));
    }

    template <class T>
    bool Contains() const {
        return container.contains(typeid(T));
    }

    void Reset() { std::exchange(container, {}).clear(); }

private:
    std::shared_ptr<void> Resolve(const std::type_info& type) const;

    std::map<std::type_index, std::shared_ptr<void>> container;
};

} // namespace game
