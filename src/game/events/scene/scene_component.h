#pragma once

#include "engine/async/task.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

class GameplayContext;

/// Hears of the visit to the city that it has been placed in. Nothing implements it yet: scene components are
/// handed the visit by `Initialize` instead.
class IGameplayContextListener {
public:
    virtual void SetContext(std::shared_ptr<GameplayContext> gameplayContext) = 0;

protected:
    ~IGameplayContextListener() = default;
};

/// Hands the visit to every listener in order.
void SetContext(std::span<IGameplayContextListener* const> listeners, const std::shared_ptr<GameplayContext>& context);

/// A part of a scene that works only once it knows the visit to the city. Its scene's `SceneComponentHolder`
/// initialises it; it ends with its scene.
class SceneComponent : public Component {
public:
    /// An error when `ctx` is null.
    Task<bool> Initialize(std::shared_ptr<GameplayContext> ctx);
    /// For one taken down while its scene stays.
    Task<> Deinitialize();

protected:
    virtual Task<bool> OnInit(std::shared_ptr<GameplayContext> ctx) = 0;
    virtual Task<> OnDeinitialize() = 0;

    std::shared_ptr<GameplayContext> Context() const { return context.lock(); }

private:
    std::weak_ptr<GameplayContext> context;
};

} // namespace game
