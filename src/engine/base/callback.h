#pragma once

#include "engine/base/object.h"

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>

namespace engine {

/// What makes two callbacks the same: the object they belong to and the method they call.
/// A lambda equals only the copies of the callback that was first made from it.
struct CallbackIdentity {
    ObjectHandle owner;
    std::array<uint64_t, 2> function{};

    static CallbackIdentity Unique(ObjectHandle owner = {}) {
        static uint64_t last = 0;
        return {owner, {++last, ~uint64_t{0}}};
    }

    bool operator==(const CallbackIdentity&) const = default;
};

/// The result of `Bind`; becomes any `Callback` whose arguments it can take.
template <class Function>
struct Bound {
    Function function;
    CallbackIdentity identity;
    std::shared_ptr<Object> owner;
};

/// Makes a callback of a method. It keeps `object` alive, except as the listener of an `Event`, which drops it once
/// the object is destroyed. The method may leave out all of the arguments, and its result is ignored.
template <std::derived_from<Object> T, class Method>
    requires std::is_member_function_pointer_v<Method>
auto Bind(T* object, Method method) {
    CallbackIdentity identity{object->Object::Handle()};
    static_assert(sizeof(method) <= sizeof(identity.function));
    std::memcpy(identity.function.data(), &method, sizeof(method));

    auto call = [object, method]<class... Args>(Args&&... args)
        requires std::invocable<Method, T*, Args...>
    { (object->*method)(std::forward<Args>(args)...); };
    return Bound<decltype(call)>{call, identity, object->weak_from_this().lock()};
}

/// Ties a lambda to `object` in the same way, so that it may capture the object's `this`.
template <class Function>
    requires std::is_class_v<Function>
auto Bind(Object* object, Function function) {
    return Bound<Function>{std::move(function), CallbackIdentity::Unique(object->Handle()),
                           object->weak_from_this().lock()};
}

template <class Function, class... Args>
concept CallableWithAllOrNone = std::invocable<Function&, Args...> || std::invocable<Function&>;

/// Something to call later, comparable so that it can be unsubscribed. Calling an empty one does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <CallableWithAllOrNone<Args...> Function>
    Callback(Bound<Function> bound)
        : call(Adapt(std::move(bound.function))), identity(bound.identity), owner(std::move(bound.owner)) {}

    /// From a function or a lambda that belongs to no object; with `this` in its captures, use `Bind` instead.
    template <class Function>
        requires(!std::same_as<Function, Callback>) && CallableWithAllOrNone<Function, Args...>
    Callback(Function function) : call(Adapt(function)), identity(IdentityOf(function)) {}

    /// The same callback without its hold on the object: skipped once that is destroyed. An object that stores a
    /// callback to itself or to its owner needs this form, or the two would keep each other for ever.
    Callback Weak() const {
        Callback weak = *this;
        weak.owner.reset();
        return weak;
    }

    /// False when calling it would do nothing.
    explicit operator bool() const { return call && (owner || !identity.owner.IsSet() || identity.owner.IsAlive()); }

    void operator()(Args... args) const {
        if (!*this)
            return;
        // The call may drop the last hold on its own object, or overwrite this very callback.
        const Object* weakOwner = identity.owner.Find();
        const std::shared_ptr<const Object> heldOwner = weakOwner ? weakOwner->weak_from_this().lock() : owner;
        const auto heldCall = call;
        (*heldCall)(std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const { return identity == other.identity; }
    bool BelongsTo(const Object& object) const { return identity.owner == object.Handle(); }
    /// The type of the object that it belongs to, for the log.
    std::string OwnerName() const { return identity.owner.IsAlive() ? identity.owner.Find()->TypeName() : "function"; }

private:
    using Call = std::function<void(Args...)>;

    template <class Function>
    static std::shared_ptr<const Call> Adapt(Function function) {
        if constexpr (std::invocable<Function&, Args...>)
            return std::make_shared<const Call>(std::move(function));
        else
            return std::make_shared<const Call>([function = std::move(function)](Args...) mutable { function(); });
    }

    template <class Function>
    static CallbackIdentity IdentityOf([[maybe_unused]] const Function& function) {
        if constexpr (std::is_pointer_v<Function>)
            return {{}, {reinterpret_cast<uintptr_t>(function), 0}};
        else
            return CallbackIdentity::Unique();
    }

    std::shared_ptr<const Call> call;
    CallbackIdentity identity;
    std::shared_ptr<Object> owner;
};

using Action = Callback<>;

} // namespace engine
