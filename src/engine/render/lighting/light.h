#pragma once

#include "engine/math/color.h"
#include "engine/render/enlisted.h"

namespace engine {

/// Shines along its node's +Z. The brightest directional light takes the place of the atmosphere's sun. Of the
/// lamps, the few nearest to the camera are used; they cast no shadow and slow down all that they reach, so prefer
/// emission and projectors where those will do.
class Light : public Enlisted<Light> {
public:
    enum class Type { Directional, Point, Spot };
    enum class Shadows { None, Hard, Soft };

    /// `color`, tinted by the temperature.
    Color Tint() const;

    Type type = Type::Directional;
    Color color = colors::white;
    std::optional<float> temperature; ///< kelvin; about 6500 is white, and less is warmer
    float intensity = 1;
    float range = 10;                ///< metres, of a lamp
    float spotAngle = 60;            ///< across the whole cone
    Shadows shadows = Shadows::Soft; ///< at most, as far as the quality allows
    float shadowStrength = 1;

private:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Light>(*this); }
};

} // namespace engine
