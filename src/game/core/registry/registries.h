#pragma once

#include "game/core/registry/locator.h"

/// Where the composition root leaves the game's long-lived objects for everyone else to find.
namespace game {

template <class T>
constexpr void RequireInterface() {
    static_assert(std::is_abstract_v<T>, "Generic parameter should be an interface");
}

/// Long-lived objects by interface. Each kind of them derives from it, which gives the kind a table of its own.
template <class Kind>
class InterfaceLocator {
public:
    template <class T>
    static std::shared_ptr<T> Get() {
        RequireInterface<T>();
        return locator.Resolve<T>();
    }

    static void Reset() { locator.Reset(); }

protected:
    template <class T>
    static void Add(std::shared_ptr<T> object, bool single) {
        RequireInterface<T>();
        locator.Register<T>(std::move(object), single);
    }

private:
    static inline Locator locator;
};

/// The managers, by interface.
class ManagerLocator : public InterfaceLocator<ManagerLocator> {
public:
    template <class T>
    static void RegisterManager(std::type_identity_t<std::shared_ptr<T>> manager, bool single = false) {
        Add<T>(std::move(manager), single);
    }
};

/// Helpers, by interface. The latest registration stands.
class AssistantLocator : public InterfaceLocator<AssistantLocator> {
public:
    template <class T>
    static void RegisterAssistant(std::type_identity_t<std::shared_ptr<T>> assistant) {
        Add<T>(std::move(assistant), false);
    }
};

/// Any other object of which there is one.
class Container {
public:
    template <class T>
    static void Bind(std::shared_ptr<T> object, bool single = false) {
        locator.Register<T>(std::move(object), single);
    }

    template <class T>
    static void Unbind() {
        locator.UnRegister<T>();
    }

    template <class T>
    static std::shared_ptr<T> Get() {
        return locator.Resolve<T>();
    }

    static void Reset() { locator.Reset(); }

private:
    static inline Locator locator;
};

} // namespace game
