#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

#include <typeinfo>

namespace game {

/// The address of each dialog type's template.
class ResourceLocator {
public:
    template <class T>
    static void Register(std::string resourcePath) {
        Register(typeid(T), std::move(resourcePath));
    }
    static void Register(const std::type_info& type, std::string resourcePath);

    template <class T>
    static void UnRegister() {
        UnRegister(typeid(T));
    }
    static void Reset();

    /// Builds the template of `T`. An error when it has none, or when that puts no `T` on its root.
    template <class T>
    static T& GetInstance(Ref<Node> parent = {}) {
        return dynamic_cast<T&>(GetInstance(typeid(T), parent));
    }
    static Component& GetInstance(const std::type_info& type, Ref<Node> parent = {});

private:
    static void UnRegister(const std::type_info& type);
};

} // namespace game
