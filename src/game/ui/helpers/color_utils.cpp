/*
 * Measures how far two colours lie apart in their first three channels, and uses that distance to
 * order a palette by contrast or to thin it out. The third arrangement sorts by hue, saturation
 * and value instead.
 */
#include "game/ui/helpers/color_utils.h"

namespace game {

float ColorUtils::ColorDifference(Color a, Color b) {
    return glm::distance(Vec3(a.Channels()), Vec3(b.Channels()));
}

std::vector<Color> ColorUtils::SortByColorDifference(std::vector<Color> colors) {
    for (auto last = colors.begin(); colors.end() - last > 1; ++last) {
        const auto farthest =
            std::ranges::max_element(last + 1, colors.end(), {}, std::bind_front(&ColorDifference, *last));
        // Rotating puts the farthest colour right behind `last` and shifts those in between back
        // by one, so the rest keep their order; a swap would not.
        std::rotate(last + 1, farthest, farthest + 1);
    }
    return colors;
}

std::vector<Color> ColorUtils::RemoveCloseColors(const std::vector<Color>& colors, float threshold) {
    std::vector<Color> kept;
    // Compares with kept colours only: at 0, 0.1 and 0.2 in one channel and a threshold of 0.15,
    // the second goes but the third stays.
    for (const Color color : colors)
        if (std::ranges::none_of(kept, [&](Color other) { return ColorDifference(color, other) < threshold; }))
            kept.push_back(color);
    return kept;
}

std::vector<Color> ColorUtils::SortByColorPalette(std::vector<Color> colors) {
    std::ranges::sort(colors, {}, [](Color color) {
        const Hsv hsv = color.ToHsv();
        return std::tuple(-hsv.h, hsv.s, hsv.v);
    });
    return colors;
}

} // namespace game
