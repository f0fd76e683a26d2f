#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace engine {

class Json;

/// One of 32 groups that cameras and physics can tell apart. The game names its own from `FirstFree` on.
enum class Layer : uint8_t {
    Default = 0,
    IgnoreRaycast = 2,
    UI = 5,
    Portrait = 6, ///< what is being photographed for a screen, which only its own camera sees
    FirstFree = 8,
};

inline constexpr int layerCount = 32;

void NameLayer(Layer layer, std::string_view name);
/// Empty for a layer that has no name.
std::string_view LayerName(Layer layer);
std::optional<Layer> FindLayer(std::string_view name);

/// A set of layers.
struct LayerMask {
    uint32_t bits = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(uint32_t bits) : bits(bits) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers)
            bits |= 1u << static_cast<int>(layer);
    }
    static constexpr LayerMask All() { return ~LayerMask(); }

    constexpr bool Contains(Layer layer) const { return bits >> static_cast<int>(layer) & 1; }
    constexpr LayerMask With(Layer layer, bool included = true) const {
        return included ? *this | LayerMask{layer} : Without(layer);
    }
    constexpr LayerMask Without(Layer layer) const { return *this & ~LayerMask{layer}; }

    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(bits | other.bits); }
    constexpr LayerMask operator&(LayerMask other) const { return LayerMask(bits & other.bits); }
    constexpr LayerMask operator~() const { return LayerMask(~bits); }
    bool operator==(const LayerMask&) const = default;

    /// As a list of layer names; content that names a layer nobody has named is an error.
    Json ToJson() const;
    static LayerMask FromJson(const Json& json);
};

} // namespace engine
