#pragma once

#include "engine/async/task.h"
#include "engine/base/text/type_name.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// A component of a scene that works on a context: whoever sets the scene up hands it one and waits until it is
/// ready, and takes it away again when the scene goes.
template <class T>
class BaseSceneComponent : public Component {
public:
    /// A missing context throws here, before anything changes, rather than through the task. The task tells whether
    /// the component could start.
    Task<bool> Initialize(std::shared_ptr<T> ctx) {
        if (!ctx)
            throw Error("Parameter ctx of Type {0} can't be null.", engine::TypeName<T>());
        context = ctx;
        return OnInit(std::move(ctx));
    }

    /// Keeps the context when letting go fails.
    Task<> Deinitialize() {
        co_await OnDeinitialize();
        context = nullptr;
    }

protected:
    virtual Task<bool> OnInit(std::shared_ptr<T> ctx) = 0;
    virtual Task<> OnDeinitialize() = 0;

    std::shared_ptr<T> context;
};

} // namespace game
