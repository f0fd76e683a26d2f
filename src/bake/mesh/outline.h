#pragma once

#include "bake/prelude.h"
#include "engine/math/math.h"

#include <cstdint>
#include <vector>

namespace bake {

/// Points in a plane. One that encloses something runs anticlockwise, with y up, and does not repeat its first point.
using Outline = std::vector<Vec2>;
/// Points in space, joined by straight lines.
using Polyline = std::vector<Vec3>;

enum class Ends { Open, Closed };

/// `steps` + 1 evenly spaced numbers, both ends included.
std::vector<float> Steps(float from, float to, int steps);
/// At `degrees` anticlockwise from +x.
Vec2 OnCircle(float degrees, float radius = 1);

// These are centred on the origin.
Outline Arc(float radius, float fromDegrees, float toDegrees, int steps);
Outline Ellipse(Vec2 radii, int sides);
Outline Circle(float radius, int sides);
Outline Rectangle(Vec2 size);
Outline RoundedRectangle(Vec2 size, float radius, int cornerSteps = 3);

Outline Moved(Outline outline, Vec2 by);
/// Every edge of a closed outline moved inward; a negative distance moves them outward.
Outline Inset(const Outline& outline, float distance);
/// Negative when it runs clockwise.
float Area(const Outline& outline);
/// From a closed outline's edge; negative inside.
float SignedDistance(const Outline& outline, Vec2 point);
/// Three indices a triangle, each anticlockwise. The outline may be concave, but may not cross itself.
std::vector<uint32_t> Triangulate(const Outline& outline);

// The rest take an `Outline` or a `Polyline`.

/// Replaces each corner by a curve that begins `reach` before it, or as far before as there is room.
template <class Point>
std::vector<Point> RoundCorners(const std::vector<Point>& points, float reach, int steps, Ends ends = Ends::Open);
/// A smooth line through the points, with `steps` pieces from each to the next.
template <class Point>
std::vector<Point> SmoothThrough(const std::vector<Point>& points, int steps, Ends ends = Ends::Open);
/// Adds points until no piece is longer than `longest`.
template <class Point>
std::vector<Point> Subdivided(const std::vector<Point>& points, float longest, Ends ends = Ends::Open);

} // namespace bake
