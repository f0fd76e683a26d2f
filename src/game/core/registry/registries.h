#pragma once

#include "game/core/registry/locator.h"

/// Where the composition root leaves the game's long-lived objects for everyone else to find.
namespace game {

template <class T>
constexpr void RequireInterface() {
    static_assert(std::is_abstract_v<T>, "Generic parameter should be an interface");
}

/// The managers, by interface.
class ManagerLocator {
public:
    template <class T>
    static void RegisterManager(std::type_identity_t<std::shared_ptr<T>> manager, bool single = false) {
        RequireInterface<T>();
        locator.Register<T>(std::move(manager), single);
    }

    template <class T>
    static std::shared_ptr<T> Get() {
        RequireInterface<T>();
        return locator.Resolve<T>();
    }

    static void Reset() { locator.Reset(); }

private:
    static inline Locator locator;
};

/// Helpers, by interface. The latest registration stands.
class AssistantLocator {
public:
    template <class T>
    static void RegisterAssistant(std::type_identity_t<std::shared_ptr<T>> assistant) {
        RequireInterface<T>();
        locator.Register<T>(std::move(assistant));
    }

    template <class T>
    static std::shared_ptr<T> Get() {
        RequireInterface<T>();
        return locator.Resolve<T>();
    }

    static void Reset() { locator.Reset(); }

private:
    static inline Locator locator;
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
