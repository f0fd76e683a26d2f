#pragma once

#include "engine/base/errors.h"
#include "engine/base/object.h"

#include <concepts>
#include <memory>

namespace engine {

/// A weak reference to an `Object`, or to an interface that an `Object` implements. It is as cheap to copy as a
/// pointer, and `T` may be only declared where a `Ref<T>` is stored.
///
/// It tests false once the object is destroyed. Following it then throws `ObjectDestroyed`, which ends a task or a
/// listener quietly; following one that was never set throws `NullReference`, which is logged as a fault.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : pointer(object), handle(object ? HandleOf(*object) : ObjectHandle()) {}

    template <class U>
        requires std::is_polymorphic_v<U> && std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const std::shared_ptr<U>& object) : Ref(object.get()) {}

    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : pointer(other.Find()), handle(other.Handle()) {}

    explicit operator bool() const { return handle.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!handle.IsAlive()) [[unlikely]]
            ThrowBrokenRef(handle.IsSet(), __PRETTY_FUNCTION__);
        return *pointer;
    }

    /// The object, or null when there is none. For use on the spot, not for storing.
    T* Find() const { return handle.IsAlive() ? pointer : nullptr; }
    /// An owning pointer, or null when there is no object.
    std::shared_ptr<T> Lock() const {
        return handle.IsAlive() ? std::shared_ptr<T>(handle.Find()->shared_from_this(), pointer) : nullptr;
    }
    /// The same object as a `U`; unset when it is gone or is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Find());
    }
    ObjectHandle Handle() const { return handle; }

    /// Equal when both lead to the same object, or both to none.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Find() == b.Find(); }

private:
    template <class U>
    static ObjectHandle HandleOf(const U& object) {
        if constexpr (std::derived_from<U, Object>)
            return object.Object::Handle();
        else
            return dynamic_cast<const Object&>(object).Handle();
    }

    T* pointer = nullptr;
    ObjectHandle handle;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

} // namespace engine
