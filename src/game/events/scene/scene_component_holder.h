#pragma once

#include "engine/base/text/type_name.h"
#include "game/events/scene/scene_component.h"

#include <map>
#include <typeindex>

namespace game {

/// Stands at the root of a scene's gameplay objects, and initialises the scene components below it one after the
/// other, from the top down, so that each may rely on those above it. Each is registered under its own class.
class SceneComponentHolder final : public Component {
public:
    /// Stops at the first component that fails, with its error.
    Task<> Init(std::shared_ptr<GameplayContext> ctx);

    /// A second of the same class is refused with a warning, and the first stays.
    void Register(SceneComponent& component);

    /// Only by the exact class.
    template <std::derived_from<SceneComponent> T>
    Ref<T> TryProvide() const {
        const auto found = components.find(typeid(T));
        return found == components.end() ? nullptr : Ref<T>(dynamic_cast<T*>(found->second.Find()));
    }

    /// Calls `listener` now if a `T` is registered. It is not kept for later ones.
    template <std::derived_from<SceneComponent> T>
    void OnRegister(const std::function<void(T&)>& listener) const {
        if (const Ref<T> found = TryProvide<T>())
            listener(*found);
        else
            LogMissing(engine::TypeName<T>());
    }

    const std::map<std::type_index, Ref<SceneComponent>>& GetSceneComponents() const { return components; }

private:
    void LogMissing(std::string_view name) const;

    std::map<std::type_index, Ref<SceneComponent>> components;
};

} // namespace game
