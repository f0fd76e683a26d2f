#include "engine/scene/layers.h"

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
    Names().at(static_cast<size_t>(layer)) = name;
}

std::string_view LayerName(Layer layer) {
    return Names().at(static_cast<size_t>(layer));
}

std::optional<Layer> FindLayer(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    if (name.empty() || found == Names().end())
        return std::nullopt;
    return static_cast<Layer>(found - Names().begin());
}

} // namespace engine
