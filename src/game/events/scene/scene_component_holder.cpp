/*
 * Registers and initialises the scene components below its node, one at a time.
 */
#include "game/events/scene/scene_component_holder.h"

#include "engine/base/log.h"

namespace game {

Task<> SceneComponentHolder::Init(std::shared_ptr<GameplayContext> ctx) {
    for (const Ref<SceneComponent>& component : GetNode().GetComponentsInChildren<SceneComponent>()) {
        try {
            // Registered before it is initialised, so a component can already be found by its
            // class while its own OnInit runs.
            Register(*component);
            co_await component->Initialize(ctx);
        } catch (const std::exception& error) {
            LogError("{}: {}", GetNode().name, error.what());
            throw;
        }
    }
}

void SceneComponentHolder::Register(SceneComponent& component) {
    // `emplace` leaves an existing entry untouched. Init still initialises the refused component.
    if (!components.emplace(typeid(component), component).second)
        LogWarning("A manager of type {0} is already registered.", component.TypeName());
}

void SceneComponentHolder::LogMissing(std::string_view name) const {
    LogWarning("No manager of type {0} is registered.", name);
}

} // namespace game
