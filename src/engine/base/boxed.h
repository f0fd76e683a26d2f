#pragma once

#include "engine/base/ref.h"
#include "engine/base/text/type_name.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One value of any type, for argument lists whose receiver asks what it was given. Unlike `std::any` it knows
/// base classes, and any kind of text is boxed as `std::string`. A `shared_ptr` or `Ref` is boxed as the thing it
/// points to, which stays shared; a null one makes an empty box.
class Boxed {
public:
    Boxed() = default;
    Boxed(std::nullptr_t) {}

    template <class T>
    Boxed(std::shared_ptr<T> pointer) {
        if (!pointer)
            return;
        if constexpr (std::is_base_of_v<Object, T>)
            object = pointer.get();
        type = &typeid(T);
        throwPointer = [](void* address) { throw static_cast<T*>(address); };
        value = std::move(pointer);
    }

    template <class T>
    Boxed(const Ref<T>& reference) : Boxed(reference.Lock()) {}

    template <std::derived_from<Object> T>
    Boxed(T* pointer) : Boxed(pointer ? Share(pointer) : nullptr) {}

    template <class T>
        requires(!std::is_pointer_v<T> && !std::is_base_of_v<Object, T>)
    Boxed(T plain) : Boxed(std::make_shared<T>(std::move(plain))) {}

    Boxed(const char* text) : Boxed(std::string(text)) {}
    Boxed(std::string_view text) : Boxed(std::string(text)) {}

    bool IsEmpty() const { return !value; }

    /// Whether the value is a `T` or derives from `T`.
    template <class T>
    bool Is() const {
        return Find<T>() != nullptr;
    }

    /// The value, or null when it is not a `T`.
    template <class T>
    std::shared_ptr<T> Find() const {
        T* pointer = value ? Cast<T>() : nullptr;
        return pointer ? std::shared_ptr<T>(value, pointer) : nullptr;
    }

    /// The value; an error when it is not a `T`.
    template <class T>
    T& Get() const {
        const std::shared_ptr<T> found = Find<T>();
        if (!found)
            throw Error("Expected a {}, but was given {}", engine::TypeName<T>(), TypeName());
        return *found;
    }

    std::string TypeName() const { return object ? object->TypeName() : type ? engine::TypeName(*type) : "nothing"; }

private:
    template <class T>
    T* Cast() const {
        if (*type == typeid(T))
            return static_cast<T*>(value.get());
        if constexpr (std::is_class_v<T>) {
            if (object)
                return dynamic_cast<T*>(object);
            // Only a catch clause can find the base of a type that is known just at run time.
            try {
                throwPointer(value.get());
            } catch (T* base) {
                return base;
            } catch (...) {
                return nullptr;
            }
        }
        return nullptr;
    }

    std::shared_ptr<void> value;
    Object* object = nullptr; ///< the same value, when it is an `Object`
    const std::type_info* type = nullptr;
    void (*throwPointer)(void*) = nullptr;
};

using Arguments = std::vector<Boxed>;

} // namespace engine
