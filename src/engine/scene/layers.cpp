/*
 * Keeps one table of layer names for the whole program, indexed by layer number, and uses it to
 * write masks to JSON as names and to read them back.
 */
#include "engine/scene/layers.h"

#include "engine/base/json/json.h"

#include <algorithm>
#include <array>
#include <string>

namespace engine {
namespace {

std::array<std::string, layerCount>& Names() {
    static std::array<std::string, layerCount> names{"Default", "", "Ignore Raycast", "", "", "UI", "Portrait"};
    return names;
}

} // namespace

void NameLayer(Layer layer, std::string_view name) {
    // `at` throws for a value of 32 or more, which the enum's type could hold.
    Names().at(static_cast<size_t>(layer)) = name;
}

std::string_view LayerName(Layer layer) {
    return Names().at(static_cast<size_t>(layer));
}

std::optional<Layer> FindLayer(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    // Layers without a name are stored as empty text, so an empty search would otherwise find the
    // first of them. If two layers share a name, the lower one is found.
    if (name.empty() || found == Names().end())
        return std::nullopt;
    return static_cast<Layer>(found - Names().begin());
}

Json LayerMask::ToJson() const {
    Json::Array names;
    // A layer without a name is left out, so its bit is lost when the mask is read back.
    for (int i = 0; i < layerCount; ++i)
        if (const Layer layer = static_cast<Layer>(i); Contains(layer) && !LayerName(layer).empty())
            names.emplace_back(LayerName(layer));
    return names;
}

LayerMask LayerMask::FromJson(const Json& json) {
    LayerMask mask;
    for (const Json& name : json.AsArray()) {
        const std::optional<Layer> layer = FindLayer(name.AsText());
        if (!layer)
            throw JsonError("no layer is called " + name.Dump());
        mask = mask.With(*layer);
    }
    return mask;
}

} // namespace engine
