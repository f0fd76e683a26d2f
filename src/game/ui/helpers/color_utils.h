#pragma once

#include "engine/math/color.h"
#include "game/prelude.h"

#include <vector>

namespace game {

/// For arranging palettes. Alpha plays no part.
namespace ColorUtils {

float ColorDifference(Color a, Color b);
/// Starts with the first, and always goes on to the one that differs most.
std::vector<Color> SortByColorDifference(std::vector<Color> colors);
/// Of colours that are closer than the threshold, the earliest stays.
std::vector<Color> RemoveCloseColors(const std::vector<Color>& colors, float threshold);
/// By hue downwards, then by saturation and value upwards.
std::vector<Color> SortByColorPalette(std::vector<Color> colors);

} // namespace ColorUtils

} // namespace game
