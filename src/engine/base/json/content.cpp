/*
 * Merges one JSON tree into another in place, recursing where both sides hold objects or an array
 * is keyed; any other value replaces the base's.
 */
#include "engine/base/json/content.h"

namespace engine {

void OverlayJson(Json& base, const Json& changes, const std::map<std::string, std::string>& keyedArrays) {
    for (const auto& [key, value] : changes.AsObject()) {
        if (const auto keyed = keyedArrays.find(key); keyed != keyedArrays.end()) {
            for (const Json& change : value.AsArray()) {
                const auto keyOf = [&](const Json& element) { return element.At(keyed->second); };
                Json::Array& elements = base[key].AsArray();
                // With key "id", the change {"id": 2, "grip": 3} patches the element whose id is 2
                // and leaves its other members alone.
                const auto element = std::ranges::find(elements, keyOf(change), keyOf);
                if (element == elements.end())
                    throw Error("{}: {} is not among them", key, keyOf(change).Dump());
                OverlayJson(*element, change, keyedArrays);
            }
        } else if (value.IsObject() && base.At(key).IsObject()) {
            OverlayJson(base[key], value, keyedArrays);
        } else {
            base[key] = value;
        }
    }
}

} // namespace engine
