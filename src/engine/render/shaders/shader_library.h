#pragma once

#include "engine/render/gl/program.h"

#include <cstdint>

namespace engine {

/// The two stages of a program, each as pieces of GLSL to be joined. The block of view uniforms goes before both.
struct ShaderSource {
    std::vector<std::string_view> vertex;
    std::vector<std::string_view> fragment;
};

namespace shaders {

// Pieces that several programs share.
extern const std::string_view viewBlock;
extern const std::string_view toneMapping;
extern const std::string_view surroundings;
extern const std::string_view fullScreen;

const ShaderSource& Surface();
const ShaderSource& Sky();
const ShaderSource& Surroundings();
const ShaderSource& Roughen();
const ShaderSource& Blur();
const ShaderSource& Finish();

} // namespace shaders

/// A switch in the shaders, which they see as a macro of the same name.
enum class Feature {
    Matte,
    Glossy,
    Coat,
    Flakes,
    Pattern,
    Glass,
    Unlit,
    DepthOnly,
    Projected,
    Textured,
    EmissionMap,
    Cutout,
    Blended,
    TwoSided,
    Shadows,
    SoftShadows,
    Lamps,
    Stars,
    Captured,
    Bloom,
    DepthOfField,
};

class Features {
public:
    Features& Add(Feature feature, bool wanted = true) {
        bits |= static_cast<uint32_t>(wanted) << static_cast<int>(feature);
        return *this;
    }
    bool Has(Feature feature) const { return bits >> static_cast<int>(feature) & 1; }
    auto operator<=>(const Features&) const = default;

private:
    uint32_t bits = 0;
};

/// Texture units. A sampler named "u" and one of these reads from that unit.
enum class Unit { Main, Second, Sharp, Rough, Shadow };

constexpr int UnitIndex(Unit unit) {
    return static_cast<int>(unit);
}

/// Compiles each variant of a program when it is first needed. A software renderer runs both sides of a branch, so
/// whatever a material can do without is left out by a macro instead.
class ShaderLibrary {
public:
    static constexpr int viewBinding = 0;

    const gl::Program& Use(const ShaderSource& source, Features features = {});

private:
    std::map<std::pair<const ShaderSource*, Features>, gl::Program> programs;
};

} // namespace engine
