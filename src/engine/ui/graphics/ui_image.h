#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/sprite.h"

namespace engine {

struct Brush;

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// Shows a sprite, or a plain rectangle, in a colour.
class UiImage final : public Graphic {
public:
    struct Gradient {
        Color from = colors::white;
        Color to = colors::white;
        float angle = 0; ///< 0 runs from left to right, 90 from bottom to top
    };

    struct Outline {
        Color color;
        float width = 1;
    };

    UiImage() = default;
    UiImage(Sprite sprite, Color color);

    void Paint(Painter& painter) override;

    Sprite sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    std::optional<Gradient> gradient; ///< multiplies the colour
    std::optional<Outline> outline;   ///< just inside the edge; follows the corners of a rounded sprite

    // Sliced and tiled
    float texelsPerUnit = 1;
    bool fillCenter = true;

    // Filled
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    /// Straight fills: 0 from the left or bottom, 1 from the other side. Radial: bottom, right, top, left.
    int fillOrigin = 0;
    bool fillClockwise = true;

private:
    Rect Area() const;
    void PaintTiled(Painter& painter, const Rect& area, const Brush& brush) const;
    void PaintFilled(Painter& painter, const Rect& area, const Brush& brush) const;
};

} // namespace engine
