/*
 * Builds materials from loaded data, and lets their fields be reached by name. Three tables, one
 * for each value type, pair a property name with a pointer to the member it stands for, and the
 * setters and getters by name go through one shared lookup over them. The tables hold no material
 * themselves, so one row is enough to make a name work for both writing and reading.
 */
#include "engine/render/material.h"

#include "engine/assets/assets.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

template <class T>
using Properties = std::map<std::string_view, T Material::*>;

// "_Color" and "_TintColor" lead to the same member, so whichever is set last counts, and either
// reads back what the other wrote.
const Properties<Color> colorProperties{{"_Color", &Material::color},
                                        {"_TintColor", &Material::color},
                                        {"_SpecColor", &Material::secondColor},
                                        {"_EmissionColor", &Material::emission}};

const Properties<float> floatProperties{{"_Metallic", &Material::metallic},
                                        {"_Smoothness", &Material::smoothness},
                                        {"_DetailMultipler", &Material::detail},
                                        {"_Bright", &Material::brightness}};

const Properties<std::shared_ptr<Texture>> textureProperties{{"_BaseMap", &Material::texture},
                                                             {"_EmissionMap", &Material::emissionMap}};

template <class T>
void Set(Material& material, const Properties<T>& properties, std::string_view name, T value) {
    if (const auto found = properties.find(name); found != properties.end())
        material.*found->second = std::move(value);
}

// Returns a copy, or a value-initialised T for an unknown name: 0 for a float, null for a texture.
template <class T>
T Get(const Material& material, const Properties<T>& properties, std::string_view name) {
    const auto found = properties.find(name);
    return found == properties.end() ? T() : material.*found->second;
}

// An empty address means that no texture was named, so it gives null without asking `Assets`.
std::shared_ptr<Texture> LoadIfNamed(const std::string& address) {
    return address.empty() ? nullptr : Assets::Require<Texture>(address);
}

} // namespace

// Members left out here, such as `tiling`, `secondColor` and `brightness`, keep the defaults of
// the struct. Designated initialisers must follow the order in which the members are declared.
Material Material::From(const MaterialData& data) {
    return {.name = data.name,
            .look = data.look,
            .color = data.color,
            .texture = LoadIfNamed(data.texture),
            .metallic = data.metallic,
            .smoothness = data.smoothness,
            .blend = data.blend,
            .emission = data.emission,
            .emissionStrength = data.emissionStrength,
            .emissionMap = LoadIfNamed(data.emissionMap),
            .emitsOnlyAtNight = data.emitsOnlyAtNight,
            .doubleSided = data.doubleSided,
            .decal = data.decal};
}

std::shared_ptr<Material> Material::Effect(std::shared_ptr<Texture> texture, Blend blend) {
    return Material{.look = Look::Unlit, .texture = std::move(texture), .blend = blend, .doubleSided = true}.Copy();
}

void Material::SetColor(std::string_view property, Color value) {
    Set(*this, colorProperties, property, value);
}

void Material::SetFloat(std::string_view property, float value) {
    Set(*this, floatProperties, property, value);
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> value) {
    Set(*this, textureProperties, property, std::move(value));
}

Color Material::GetColor(std::string_view property) const {
    return Get(*this, colorProperties, property);
}

float Material::GetFloat(std::string_view property) const {
    return Get(*this, floatProperties, property);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    return Get(*this, textureProperties, property);
}

} // namespace engine
