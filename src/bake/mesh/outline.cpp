/*
 * Builds and reshapes flat outlines and lines of points, measures outlines and fills them with
 * triangles. The basic shapes run counter-clockwise, and Inset and the sign of Area depend on that
 * direction. Neighbouring points are mostly looked up through At, which hides the difference
 * between closed and open lines. Closed lines do not repeat their first point at the end. The
 * functions at the end work on flat and spatial points alike.
 */
#include "bake/mesh/outline.h"

#include <numeric>

namespace bake {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool IsInTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    // Holds for counter-clockwise triangles only; a point on an edge counts as inside.
    return Cross(b - a, point - a) >= 0 && Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
}

/// The point at `index`, which wraps around a closed line and stops at the ends of an open one.
template <class Point>
Point At(const std::vector<Point>& points, int index, Ends ends) {
    const int count = static_cast<int>(points.size());
    // With 4 points, index -1 is point 3 on a closed line and point 0 on an open one. Adding the
    // count first matters, as % keeps the sign of a negative number.
    return points[ends == Ends::Closed ? (index + count) % count : Clamp(index, 0, count - 1)];
}

int PieceCount(size_t points, Ends ends) {
    // Four points make four pieces when closed and three when open.
    return static_cast<int>(points) - (ends == Ends::Open);
}

} // namespace

std::vector<float> Steps(float from, float to, int steps) {
    std::vector<float> values;
    for (int i = 0; i < steps; ++i)
        values.push_back(LerpUnclamped(from, to, static_cast<float>(i) / steps));
    // The end is added as given, free of rounding, so there is one value more than steps: 0 to 90
    // in 3 steps gives 0, 30, 60, 90.
    values.push_back(to);
    return values;
}

Vec2 OnCircle(float degrees, float radius) {
    const float angle = Radians(Repeat(degrees, 360));
    return Vec2(std::cos(angle), std::sin(angle)) * radius;
}

Outline Arc(float radius, float fromDegrees, float toDegrees, int steps) {
    Outline arc;
    for (const float angle : Steps(fromDegrees, toDegrees, steps))
        arc.push_back(OnCircle(angle, radius));
    return arc;
}

Outline Ellipse(Vec2 radii, int sides) {
    Outline ellipse;
    for (int side = 0; side < sides; ++side)
        ellipse.push_back(OnCircle(360.0f * side / sides) * radii);
    return ellipse;
}

Outline Circle(float radius, int sides) {
    return Ellipse(Vec2(radius), sides);
}

Outline Rectangle(Vec2 size) {
    const Vec2 half = size / 2.0f;
    // RoundedRectangle relies on this order: corner n, counted from the one at +x +y, is rounded
    // by the arc that starts at n * 90 degrees.
    return {half, {-half.x, half.y}, -half, {half.x, -half.y}};
}

Outline RoundedRectangle(Vec2 size, float radius, int cornerSteps) {
    // Staying below half the shorter side keeps a sliver of straight edge between arcs: for 2 by 1
    // and a radius of 1, it becomes 0.49 and the centres span 1.02 by 0.02.
    radius = std::min(radius, 0.49f * std::min(size.x, size.y));
    Outline outline;
    float angle = 0;
    for (const Vec2 centre : Rectangle(size - 2 * radius)) {
        for (const Vec2 point : Arc(radius, angle, angle + 90, cornerSteps))
            outline.push_back(centre + point);
        angle += 90;
    }
    return outline;
}

Outline Moved(Outline outline, Vec2 by) {
    for (Vec2& point : outline)
        point += by;
    return outline;
}

Outline Inset(const Outline& outline, float distance) {
    constexpr float shortestMitre = 0.3f; // keeps the tip of a sharp corner from shooting away
    Outline inset;
    for (int i = 0; i < std::ssize(outline); ++i) {
        const Vec2 in = Normalized(outline[i] - At(outline, i - 1, Ends::Closed));
        const Vec2 out = Normalized(At(outline, i + 1, Ends::Closed) - outline[i]);
        // Scaled so that both edges move by the full distance: at a right angle from (1, 0) to (0,
        // 1) this is (1, 1), which turned left shifts the corner by (-1, 1). On a
        // counter-clockwise outline that is inwards, and a negative distance grows it.
        const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), shortestMitre);
        inset.push_back(outline[i] + Vec2(-mitre.y, mitre.x) * distance);
    }
    return inset;
}

float Area(const Outline& outline) {
    float twice = 0;
    // Sums cross products around the outline; counter-clockwise ones come out positive, and
    // clockwise ones negative.
    for (int i = 0; i < std::ssize(outline); ++i)
        twice += Cross(outline[i], At(outline, i + 1, Ends::Closed));
    return twice / 2;
}

float SignedDistance(const Outline& outline, Vec2 point) {
    float nearest = infinity;
    bool inside = false;
    // `before` starts at the last point, so the closing edge is measured first. An empty outline
    // skips the loop and gives infinity.
    for (size_t i = 0, before = outline.size() - 1; i < outline.size(); before = i++) {
        const Vec2 edge = outline[i] - outline[before];
        const Vec2 offset = point - outline[before];
        // Repeated points make an edge without length, which would divide zero by zero.
        const float along = edge == Vec2(0) ? 0 : Clamp01(glm::dot(offset, edge) / glm::dot(edge, edge));
        const Vec2 gap = offset - edge * along;
        nearest = std::min(nearest, glm::dot(gap, gap));
        // Counts the edges crossed by a ray towards +x; an odd number means inside. The first test
        // also rules out level edges, so the division by edge.y is never by zero.
        if ((outline[before].y > point.y) != (outline[i].y > point.y) && offset.x < edge.x * offset.y / edge.y)
            inside = !inside;
    }
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

std::vector<uint32_t> Triangulate(const Outline& outline) {
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // The corner tests below expect a counter-clockwise order, so the triangles face the same way
    // whichever way the outline runs.
    if (Area(outline) < 0)
        std::ranges::reverse(left);

    const auto corner = [&](int i) {
        return std::array{At(left, i - 1, Ends::Closed), left[i], At(left, i + 1, Ends::Closed)};
    };
    // The length of the cut that would take this corner off; cutting the shortest first avoids slivers.
    const auto cutLength = [&](int i) {
        const auto indices = corner(i);
        const Vec2 a = outline[indices[0]], b = outline[indices[1]], c = outline[indices[2]];
        // A corner that bends inwards or lies flat cannot be cut off, nor can one whose triangle
        // contains another remaining point. Points are compared by place, so one that repeats a
        // corner's place does not block it.
        const bool blocked = Cross(b - a, c - b) <= 0 || std::ranges::any_of(left, [&](uint32_t other) {
                                 const Vec2 point = outline[other];
                                 return point != a && point != b && point != c && IsInTriangle(point, a, b, c);
                             });
        return blocked ? infinity : glm::distance(a, c);
    };

    std::vector<uint32_t> triangles;
    while (left.size() >= 3) {
        // If every corner is blocked, this stays at index 0, and that point is removed without a
        // triangle. Each round thus shortens the list, and the loop ends even for outlines that
        // cross themselves.
        std::pair best(infinity, 0);
        for (int i = 0; i < std::ssize(left); ++i)
            best = std::min(best, {cutLength(i), i});
        if (best.first < infinity)
            std::ranges::copy(corner(best.second), std::back_inserter(triangles));
        left.erase(left.begin() + best.second);
    }
    return triangles;
}

template <class Point>
std::vector<Point> RoundCorners(const std::vector<Point>& points, float reach, int steps, Ends ends) {
    std::vector<Point> rounded;
    for (int i = 0; i < std::ssize(points); ++i) {
        const Point corner = points[i];
        const Point back = At(points, i - 1, ends) - corner;
        const Point ahead = At(points, i + 1, ends) - corner;
        // At the ends of an open line At gives the point itself, so the ends stay where they are;
        // so do repeated points, which have no direction.
        if (back == Point(0) || ahead == Point(0)) {
            rounded.push_back(corner);
            continue;
        }
        // Just under half of each side, so that the curves of neighbouring corners never meet: a
        // side of 10 with a reach of 6 gives up 4.8 at either end and keeps 0.4.
        const Point from = corner + ClampLength(back * 0.48f, reach);
        const Point to = corner + ClampLength(ahead * 0.48f, reach);
        // A quadratic Bézier curve that leaves and arrives along the two sides, with the corner as
        // its control point.
        for (const float t : Steps(0, 1, steps))
            rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
    }
    return rounded;
}

template <class Point>
std::vector<Point> SmoothThrough(const std::vector<Point>& points, int steps, Ends ends) {
    // The direction at a point is that from its predecessor to its successor. Both pieces that
    // meet there use it, so the curve has no kink; at an open end it points along the last piece.
    const auto heading = [&](int i) { return Normalized(At(points, i + 1, ends) - At(points, i - 1, ends)); };
    std::vector<Point> smooth;
    for (int i = 0; i < PieceCount(points.size(), ends); ++i) {
        const Point from = points[i];
        const Point to = At(points, i + 1, ends);
        // With controls a third of the way along, evenly spaced points on a straight line give
        // evenly spaced results.
        const float pull = glm::distance(from, to) / 3;
        const Point first = from + heading(i) * pull;
        const Point second = to - heading(i + 1) * pull;
        // Stops short of the piece's end, which is the start of the next piece; only an open line
        // needs its last point added afterwards.
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const float s = 1 - t;
            smooth.push_back(from * (s * s * s) + first * (3 * s * s * t) + second * (3 * s * t * t) +
                             to * (t * t * t));
        }
    }
    if (ends == Ends::Open && !points.empty())
        smooth.push_back(points.back());
    return smooth;
}

template <class Point>
std::vector<Point> Subdivided(const std::vector<Point>& points, float longest, Ends ends) {
    std::vector<Point> divided;
    for (int i = 0; i < PieceCount(points.size(), ends); ++i) {
        const Point to = At(points, i + 1, ends);
        // A length of 2.5 with a longest of 1 gives 3 pieces, starting at 0, 1/3 and 2/3. Two
        // equal points give none, which drops the repeat.
        const float pieces = std::ceil(glm::distance(points[i], to) / longest);
        for (int piece = 0; piece < pieces; ++piece)
            divided.push_back(Lerp(points[i], to, piece / pieces));
    }
    if (ends == Ends::Open && !points.empty())
        divided.push_back(points.back());
    return divided;
}

// The template bodies are visible only here, so other files can link just the kinds of point that
// are instantiated below.
template Outline RoundCorners(const Outline&, float, int, Ends);
template Polyline RoundCorners(const Polyline&, float, int, Ends);
template Outline SmoothThrough(const Outline&, int, Ends);
template Polyline SmoothThrough(const Polyline&, int, Ends);
template Outline Subdivided(const Outline&, float, Ends);
template Polyline Subdivided(const Polyline&, float, Ends);

} // namespace bake
