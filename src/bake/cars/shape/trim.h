#pragma once

#include "bake/cars/shape/skin.h"
#include "bake/cars/shape/surfaces.h"

namespace bake {

/// Draws a section along a line on the body, with the section's y away from it. `width` scales the section's x.
MeshData LayAlong(const Skin& skin, View view, const Outline& line, const Outline& section,
                  const Curve& width = Curve::Constant(1));
/// Chrome, on both sides.
MeshData MakeStrips(const Skin& skin, const std::vector<Strip>& strips);
/// The shut lines, handles, mirrors, wipers and badges, and the strips that the car always wears.
Surfaces MakeTrim(const Skin& skin);

} // namespace bake
