/*
 * Finds a registered object by its type, as an untyped pointer that the header's Resolve template
 * casts back.
 */
#include "game/core/registry/locator.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/text/type_name.h"

namespace game {

std::shared_ptr<void> Locator::Resolve(const std::type_info& type) const {
    const auto found = container.find(type);
    if (found == container.end()) {
        // The type's name goes to the log because the error thrown next does not carry it.
        LogError("Nothing is registered as {}", TypeName(type));
        throw Error("Service not available.");
    }
    return found->second;
}

} // namespace game
