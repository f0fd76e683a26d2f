/*
 * Stores context objects by type and resolves lookups through the chain of parents. Each object
 * points back to the controller that last took it in, and lookups and change events go through
 * that pointer.
 */
#include "game/core/contexts/data_context_controller.h"

#include "engine/base/log.h"
#include "game/core/contexts/data_context.h"

namespace game {

void DataContextEvents::LogAdded(const std::string& listener, const std::type_info& type) {
    LogInfo("Add listener {0} of Type: {1}", listener, TypeName(type));
}

void DataContextEvents::LogRemoved(const std::string& listener, const std::type_info& type) {
    LogInfo("Remove Listener {0} of Type: {1}", listener, TypeName(type));
}

void DataContextController::Attach(const std::type_info& key, std::shared_ptr<IDataContext> object) {
    if (const auto previous = datas.find(key); previous != datas.end() && previous->second.object)
        Detach(*previous->second.object.Lock());
    object->contextController = this;
    // A context that owns this controller is held weakly: a strong hold would form a cycle, object
    // to controller to entry to object, and neither would ever be freed.
    const bool ownsThis = object->ownController.get() == this;
    datas[key] = {object, ownsThis ? nullptr : object};
}

void DataContextController::Detach(IDataContext& object) {
    object.contextController = this;
    Detach(typeid(object));
}

// An entry found here ends the search, so it hides one of the same type in a parent.
std::shared_ptr<IDataContext> DataContextController::Get(const std::type_info& key) const {
    if (const auto found = datas.find(key); found != datas.end())
        return found->second.object.Lock();
    return parentContext && parentContext->contextController ? parentContext->contextController->Get(key) : nullptr;
}

} // namespace game
