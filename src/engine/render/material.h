#pragma once

#include "engine/assets/material_data.h"

#include <memory>
#include <string_view>

namespace engine {

class Texture;

/// What a surface looks like. Renderers share one through `std::shared_ptr`, so a change to it, also of its whole
/// look by assignment, shows on them all. The fields that `MaterialData` has too are explained there.
struct Material {
    std::string name;
    Look look = Look::Plain;
    Color color = colors::white;
    std::shared_ptr<Texture> texture;
    float metallic = 0;
    float smoothness = 0.5f;
    Blend blend = Blend::Opaque;
    Color emission = colors::black;
    float emissionStrength = 1;
    std::shared_ptr<Texture> emissionMap;
    bool emitsOnlyAtNight = false;
    bool doubleSided = false;
    bool decal = false;

    Vec2 tiling{1}; ///< of the texture; for candy, a larger x gives finer flakes
    Vec2 offset;
    Color secondColor = colors::white; ///< tints the sheen of a base coat, and its flakes
    float detail = 1;                  ///< how strongly the pattern or the flakes show
    float brightness = 1;              ///< multiplies the colour
    float outline = 0;                 ///< metres; if any, only a rim this wide is drawn around the mesh
    bool alwaysOnTop = false;          ///< shows through whatever is in front of it

    /// Loads the textures that it names.
    static Material From(const MaterialData& data);
    /// For sprites, particles and the like: unlit, blended and seen from both sides.
    static std::shared_ptr<Material> Effect(std::shared_ptr<Texture> texture, Blend blend = Blend::Alpha);
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    bool IsBlended() const { return look == Look::Glass || blend > Blend::Cutout; }

    // The same fields by name, such as "_Color". An unknown name sets nothing, and reads as zero.
    void SetColor(std::string_view property, Color value);
    void SetFloat(std::string_view property, float value);
    void SetTexture(std::string_view property, std::shared_ptr<Texture> value);
    Color GetColor(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
};

} // namespace engine
