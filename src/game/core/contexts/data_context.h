#pragma once

#include "game/core/contexts/data_context_controller.h"

namespace game {

/// An object that a context can hold and that screens can watch; with a controller of its own it is a context too.
/// A context holds one object of each type, and what it lacks it finds in its parent.
/// On an object that has no controller every operation does nothing.
class IDataContext : public Object {
public:
    /// Holds `data` under the type `T` and announces it.
    template <std::derived_from<IDataContext> T>
    void Attach(const std::shared_ptr<T>& data) {
        if (const auto controller = contextController.Lock()) {
            controller->Attach(typeid(T), data);
            controller->ChangeEvents().OnChange(*data);
        }
    }

    void Detach(IDataContext& data) {
        if (contextController)
            contextController->Detach(data);
    }

    /// Removes the entry under `T`, and this object leaves its controller.
    template <class T>
    void Detach() {
        if (const auto controller = std::exchange(contextController, nullptr))
            controller->Detach(typeid(T));
    }

    /// Null when neither this context nor a parent holds one.
    template <class T>
    std::shared_ptr<T> TryGet() const {
        return contextController ? std::static_pointer_cast<T>(contextController->Get(typeid(T))) : nullptr;
    }

    /// Gives `child` a controller of its own whose lookups fall back to this context, which does not hold it.
    template <std::derived_from<IDataContext> T>
    std::shared_ptr<T> CreateChildContext(std::shared_ptr<T> child) {
        child->OwnController(typeid(T), this);
        return child;
    }

    /// Calls `onChanged` with the `T` now, and again whenever a change of it is announced.
    /// The action that is returned ends that. An error when there is no `T`.
    template <class T>
    Action Track(const Callback<T&>& onChanged) const {
        if (!TryGet<T>())
            throw Error("{0} is not assigned to this context {1}", engine::TypeName<T>(), TypeName());
        return TrackIfPresent(onChanged);
    }

    template <class T>
    Action TrackIfPresent(const Callback<T&>& onChanged) const {
        const std::shared_ptr<T> data = TryGet<T>();
        if (!data || !onChanged)
            return {};
        onChanged(*data);
        data->contextController->ChangeEvents().AddListener(onChanged);
        return [tracked = Ref<IDataContext>(data), listener = onChanged.Weak()] {
            if (tracked && tracked->contextController)
                tracked->contextController->ChangeEvents().RemoveListener(listener);
        };
    }

    /// The controller that last took this object in.
    Ref<DataContextController> ContextController() const { return contextController; }

private:
    friend class DataContextController;
    template <std::derived_from<IDataContext> T>
    friend void InitDataContainer(T& self);

    void OwnController(const std::type_info& key, Ref<IDataContext> parent) {
        ownController = std::make_shared<DataContextController>(parent);
        ownController->Attach(key, Share(this));
    }

    Ref<DataContextController> contextController;
    std::shared_ptr<DataContextController> ownController;
};

/// The base of the game's contexts.
class BaseDataContext : public IDataContext {};

/// Makes a shared-owned object a root context that holds itself, unless it already has a controller.
template <std::derived_from<IDataContext> T>
void InitDataContainer(T& self) {
    if (!self.ContextController())
        self.OwnController(typeid(T), nullptr);
}

/// Tells those who track a `T` that this one has changed.
template <std::derived_from<IDataContext> T>
void OnChange(T& data) {
    if (const auto controller = data.ContextController().Lock())
        controller->ChangeEvents().OnChange(data);
}

/// A plain value as something that a context can hold. Its listeners are given the value.
template <class T>
class BaseDataContextWrapper : public IDataContext {
public:
    explicit BaseDataContextWrapper(T data) : data(std::move(data)) {}

    void OnChange() { ContextController()->ChangeEvents().OnChange(data); }

    T data;
};

/// A screen or widget that is handed the context of its dialog, to track what it shows.
class IDataContextReceiver {
public:
    virtual ~IDataContextReceiver() = default;
    virtual void Init(const std::shared_ptr<IDataContext>& context) = 0;
};

} // namespace game
