/*
 * Reads a material from JSON through the fields listed in `Describe`, then names it.
 */
#include "engine/physics/physics_material.h"

#include "engine/base/json/record.h"

namespace engine {

std::shared_ptr<PhysicsMaterial> PhysicsMaterial::Decode(Bytes file, const std::string& address) {
    auto material = std::make_shared<PhysicsMaterial>(
        FromJsonText<PhysicsMaterial>(std::string(file.begin(), file.end()), {.refuseUnknown = true}));
    // Turns "a/ice" into "ice". Without a slash, npos plus 1 wraps to 0 and keeps everything.
    material->name = address.substr(address.rfind('/') + 1);
    return material;
}

void PhysicsMaterial::Describe(Fields& fields) {
    fields("friction", friction);
    fields("bounciness", bounciness);
}

} // namespace engine
