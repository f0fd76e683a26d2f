#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/base/text/type_name.h"
#include "game/prelude.h"

#include <map>
#include <typeindex>

namespace game {

class IDataContext;

/// The listeners of one controller, by the type that they listen for.
class DataContextEvents {
public:
    template <class T>
    void AddListener(const Callback<T&>& onChange) {
        LogAdded(onChange.OwnerName(), typeid(T));
        EventOf<T>().Subscribe(onChange);
    }

    template <class T>
    void RemoveListener(const Callback<T&>& onChange) {
        if (EventOf<T>().HasListeners())
            LogRemoved(onChange.OwnerName(), typeid(T));
        EventOf<T>().Unsubscribe(onChange);
    }

    /// An error in a listener reaches the caller.
    template <class T>
    void OnChange(T& data) {
        EventOf<T>().RaiseOrThrow(data);
    }

private:
    template <class T>
    Event<T&>& EventOf() {
        std::shared_ptr<void>& event = listeners[typeid(T)];
        if (!event)
            event = std::make_shared<Event<T&>>();
        return *static_cast<Event<T&>*>(event.get());
    }

    static void LogAdded(const std::string& listener, const std::type_info& type);
    static void LogRemoved(const std::string& listener, const std::type_info& type);

    std::map<std::type_index, std::shared_ptr<void>> listeners;
};

/// The container behind a context: at most one object under each type. Most code uses it through `IDataContext`.
class DataContextController : public Object {
public:
    explicit DataContextController(Ref<IDataContext> parentContext = {}) : parentContext(parentContext) {}

    /// Replaces what was held under that type, and makes the object point here. Nothing is announced.
    void Attach(const std::type_info& key, std::shared_ptr<IDataContext> object);
    /// Removes the entry of the object's own type. The object goes on pointing here.
    void Detach(IDataContext& object);
    void Detach(const std::type_info& key) { datas.erase(key); }
    /// Looks here and then in each parent; null when nobody holds one.
    std::shared_ptr<IDataContext> Get(const std::type_info& key) const;
    /// Lets go of everything held. The listeners stay.
    void Dispose() { std::exchange(datas, {}).clear(); }

    DataContextEvents& ChangeEvents() { return changeEvents; }

private:
    DataContextEvents changeEvents;
    Ref<IDataContext> parentContext;

    struct Entry {
        Ref<IDataContext> object;
        std::shared_ptr<IDataContext> hold; ///< null for the context that owns this controller
    };

    std::map<std::type_index, Entry> datas;
};

} // namespace game
