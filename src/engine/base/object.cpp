#include "engine/base/object.h"

#include "engine/base/text/type_name.h"

#include <vector>

namespace engine {

/// The slots that handles point into. A slot's generation moves on when its object goes, and the slot is reused.
struct ObjectTable {
    std::vector<ObjectHandle::Slot> slots;
    std::vector<uint32_t> vacant;
    int liveCount = 0;
    int lastInstanceId = 0;

    static ObjectTable& Get() {
        // Never freed: objects held by statics are released after every other static.
        static ObjectTable& table = *new ObjectTable;
        return table;
    }

    ObjectHandle Enter(Object& object) {
        if (vacant.empty()) {
            vacant.push_back(static_cast<uint32_t>(slots.size()));
            slots.push_back({nullptr, 1});
            ObjectHandle::slots = slots.data();
        }
        ObjectHandle handle;
        handle.slot = vacant.back();
        handle.generation = slots[handle.slot].generation;
        slots[handle.slot].object = &object;
        vacant.pop_back();
        return handle;
    }

    void Leave(ObjectHandle handle) {
        slots[handle.slot] = {nullptr, handle.generation + 1};
        vacant.push_back(handle.slot);
    }
};

Object::Object() : handle(ObjectTable::Get().Enter(*this)), instanceId(++ObjectTable::Get().lastInstanceId) {
    ++ObjectTable::Get().liveCount;
}

Object::~Object() {
    MarkDestroyed();
    --ObjectTable::Get().liveCount;
}

void Object::MarkDestroyed() {
    if (handle.IsAlive())
        ObjectTable::Get().Leave(handle);
}

std::string Object::TypeName() const {
    return engine::TypeName(typeid(*this));
}

int Object::LiveCount() {
    return ObjectTable::Get().liveCount;
}

} // namespace engine
