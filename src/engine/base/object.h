#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

/// Names one object for as long as it is not destroyed, and knows when it has gone stale.
class ObjectHandle {
public:
    bool IsSet() const { return generation != 0; }
    bool IsAlive() const { return IsSet() && slots[slot].generation == generation; }
    /// The object, or null when the handle is unset or stale.
    Object* Find() const { return IsAlive() ? slots[slot].object : nullptr; }

    bool operator==(const ObjectHandle&) const = default;

private:
    friend class Object;
    friend struct ObjectTable;

    struct Slot {
        Object* object;
        uint32_t generation;
    };
    static inline Slot* slots = nullptr;

    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// The base of everything with a lifetime that others must respect: nodes, components, contexts, services, states.
/// An object is owned through `std::shared_ptr` and watched through `Ref`. Being destroyed and being freed are two
/// moments: a running task may keep a destroyed object's plain fields readable. Objects belong to the main thread.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    /// Unique within the run; never reused.
    int InstanceId() const { return instanceId; }
    bool IsDestroyed() const { return !handle.IsAlive(); }
    ObjectHandle Handle() const { return handle; }
    /// The name of the object's own class, without its namespace.
    std::string TypeName() const;

    /// How many objects are in memory, for finding leaks.
    static int LiveCount();

protected:
    Object();
    /// A copy is a new object with an identity of its own.
    Object(const Object&) : Object() {}

    /// From now on every `Ref` to this object tests false.
    void MarkDestroyed();

private:
    ObjectHandle handle;
    int instanceId;
};

/// Another owning pointer to an object that is already shared-owned.
template <class T>
std::shared_ptr<T> Share(T* object) {
    return std::shared_ptr<T>(object->shared_from_this(), object);
}

} // namespace engine
