/*
 * Passes the gameplay context to listeners and to scene components.
 */
#include "game/events/scene/scene_component.h"

#include "engine/base/text/type_name.h"
#include "game/events/freeride/gameplay_context.h"

namespace game {

void SetContext(std::span<IGameplayContextListener* const> listeners, const std::shared_ptr<GameplayContext>& context) {
    for (IGameplayContextListener* listener : listeners)
        listener->SetContext(context);
}

Task<bool> SceneComponent::Initialize(std::shared_ptr<GameplayContext> ctx) {
    if (!ctx)
        throw NullReference("Parameter ctx of Type {0} can't be null.", engine::TypeName<GameplayContext>());
    // Stored before OnInit, so Context() already works there. The reference is weak and does not
    // keep the visit alive.
    context = ctx;
    return OnInit(std::move(ctx));
}

Task<> SceneComponent::Deinitialize() {
    co_await OnDeinitialize();
    // Dropped last, so OnDeinitialize can still use Context().
    context.reset();
}

} // namespace game
