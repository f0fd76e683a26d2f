#pragma once

#include "engine/math/geometry.h"

#include <optional>

namespace engine {

/// Start is the left or the top.
enum class Align { Start, Center, End, Stretch };

/// How much of the room that is left over goes before a thing.
constexpr float LeadingShare(Align align) {
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float each) { return {each, each, each, each}; }
    static constexpr Insets Sides(float across, float down) { return {across, down, across, down}; }

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

/// What a rectangle asks of the layout that holds it. Sizes are in canvas units.
struct LayoutHints {
    std::optional<float> width; ///< in place of what its content needs
    std::optional<float> height;
    Vec2 minSize;
    Vec2 maxSize{infinity};
    float grow = 0;             ///< its share of the room left along a row or column
    std::optional<Align> align; ///< across a row or column, in place of the layout's own choice
    bool ignoreLayout = false;  ///< placed by its anchors, whatever its parent does

    // For one that no layout places: take the preferred size, on each axis that the anchors do not stretch.
    bool fitWidth = false;
    bool fitHeight = false;
    /// What it fits to is cut down to the room its parent has from where it stands, so that it never reaches out.
    bool staysInside = false;
};

} // namespace engine
