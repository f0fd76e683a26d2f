#pragma once

#include "engine/base/errors.h"
#include "engine/base/text/type_name.h"

namespace engine {

/// A system of which one exists at a time and which any code may reach. It is still an ordinary value: whoever
/// composes the program (the application, a test) owns it and decides when it begins and ends.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Get() {
        if (!current) [[unlikely]]
            throw Error("There is no {}", TypeName<T>());
        return *Find();
    }

    /// Null while there is none.
    static T* Find() { return static_cast<T*>(current); }

protected:
    Singleton() {
        if (current)
            throw Error("There already is a {}", TypeName<T>());
        current = this;
    }
    ~Singleton() { current = nullptr; }

private:
    static inline Singleton* current = nullptr;
};

} // namespace engine
