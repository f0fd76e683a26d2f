/*
 * Splits meshes where a region's function changes sign. Cut sorts whole triangles to either side
 * and divides the mixed ones at crossings found by AddCrossing, while the cut edges are collected
 * and joined into lines by Chained. CutWithin repeats this region by region on what is still
 * inside, and gathers everything cut off. All new vertices go to one shared copy of the mesh, so
 * both sides can use the same indices until each is welded.
 */
#include "bake/mesh/cutting.h"

#include "bake/mesh/editing.h"

#include <list>

namespace bake {
namespace {

using Segment = std::pair<Vec3, Vec3>;

/// Adds the vertex at which the edge from a vertex inside the region to one outside leaves it.
uint32_t AddCrossing(MeshData& mesh, uint32_t inside, uint32_t outside, const Region& region) {
    // Bisection: a positive value means that t is already outside, so it steps back. Positive at
    // 0.5 leads to 0.25, and negative there to 0.375. The last step is 2^-14, which also bounds
    // the error as a share of the edge. It relies on the first vertex being the inside one.
    constexpr int halvings = 14;
    float t = 0.5f;
    for (int i = 2; i <= halvings; ++i)
        t -= std::ldexp(Sign(region(Lerp(mesh.positions[inside], mesh.positions[outside], t))), -i);

    const auto blend = [&](auto& values) {
        if (!values.empty())
            values.push_back(Lerp(values[inside], values[outside], t));
    };
    blend(mesh.positions);
    blend(mesh.normals);
    blend(mesh.uvs);
    blend(mesh.uvs2);
    blend(mesh.colors);
    // Blending two unit normals gives a shorter one.
    if (!mesh.normals.empty())
        mesh.normals.back() = Normalized(mesh.normals.back());
    return static_cast<uint32_t>(mesh.positions.size() - 1);
}

std::vector<Polyline> Chained(std::list<Segment> segments) {
    std::vector<Polyline> lines;
    while (!segments.empty()) {
        // Starts from a point only and leaves its segment in the list. That segment lies at
        // distance zero, so the first search is sure to take one out, and the outer loop ends.
        Polyline& line = lines.emplace_back(1, segments.front().first);
        // The nearest, as several very short segments may be within reach.
        const auto take = [&](Vec3 Segment::* end, Vec3 at) -> std::optional<Segment> {
            const auto gap = [&](const Segment& segment) { return LengthSquared(segment.*end - at); };
            const auto nearest = std::ranges::min_element(segments, {}, gap);
            // The gap is squared, so this allows about 3e-5 between ends.
            if (nearest == segments.end() || gap(*nearest) > 1e-9f)
                return std::nullopt;
            const Segment found = *nearest;
            segments.erase(nearest);
            return found;
        };
        while (const auto next = take(&Segment::first, line.back()))
            line.push_back(next->second);
        while (const auto before = take(&Segment::second, line.front()))
            line.insert(line.begin(), before->first);
    }
    return lines;
}

} // namespace

Pieces Cut(const MeshData& mesh, const Region& region) {
    std::vector<bool> isInside;
    for (const Vec3 position : mesh.positions)
        isInside.push_back(region(position) < 0);

    MeshData all = mesh;
    MeshData inside;
    MeshData outside;
    std::list<Segment> seam;
    for (size_t first = 0; first < mesh.triangles.size(); first += 3) {
        std::array corners{mesh.triangles[first], mesh.triangles[first + 1], mesh.triangles[first + 2]};
        const int count = isInside[corners[0]] + isInside[corners[1]] + isInside[corners[2]];
        if (count == 0 || count == 3) {
            (count == 3 ? inside : outside).AddTriangle(corners[0], corners[1], corners[2]);
            continue;
        }

        const bool tipInside = count == 1;
        // Brings the corner that is alone on its side to the front. Rotating, unlike swapping,
        // keeps the triangle's winding.
        while (isInside[corners[0]] != tipInside)
            std::ranges::rotate(corners, corners.begin() + 1);
        const auto [tip, left, right] = corners;
        const auto crossing = [&](uint32_t end) {
            // Going from inside to outside whichever corner is the tip gives two triangles that
            // share an edge the same crossing to the bit, so the pieces weld and the seam chains.
            return tipInside ? AddCrossing(all, tip, end, region) : AddCrossing(all, end, tip, region);
        };
        const uint32_t a = crossing(left);
        const uint32_t b = crossing(right);
        (tipInside ? inside : outside).AddTriangle(tip, a, b);
        (tipInside ? outside : inside).AddQuad(a, left, right, b);
        // Runs the way the inside piece winds along the cut. Neighbouring segments thus follow
        // each other head to tail, as Chained expects when it matches a `second` with a `first`.
        seam.emplace_back(all.positions[tipInside ? a : b], all.positions[tipInside ? b : a]);
    }

    const auto piece = [&](MeshData& side) {
        // Each side borrows the shared vertices in turn, and welding drops those that it does not
        // use.
        all.triangles = std::move(side.triangles);
        return Welded(all);
    };
    return {piece(inside), piece(outside), Chained(std::move(seam))};
}

Pieces CutWithin(const MeshData& mesh, const std::vector<Region>& regions) {
    // Triangles that lie wholly outside one region are put aside first, so that no cut runs on through them.
    Pieces result{mesh, mesh};
    // The vertices stay, so that indices from `mesh` fit both pieces.
    result.inside.triangles.clear();
    result.outside.triangles.clear();
    for (size_t first = 0; first < mesh.triangles.size(); first += 3) {
        const auto corners = std::span(mesh.triangles).subspan(first, 3);
        const bool clear = std::ranges::any_of(regions, [&](const Region& region) {
            return std::ranges::all_of(corners, [&](uint32_t corner) { return region(mesh.positions[corner]) >= 0; });
        });
        (clear ? result.outside : result.inside).AddTriangle(corners[0], corners[1], corners[2]);
    }
    for (const Region& region : regions) {
        Pieces pieces = Cut(result.inside, region);
        result.inside = std::move(pieces.inside);
        result.outside.Append(pieces.outside);
        std::ranges::move(pieces.seams, std::back_inserter(result.seams));
    }
    result.outside = Welded(result.outside);
    return result;
}

std::vector<Region> SidesOf(const Bounds& box) {
    std::vector<Region> sides;
    for (int along = 0; along < 3; ++along) {
        // Negative between the two planes: with min 2 and max 5, a coordinate of 3 gives -1 and
        // -2, while 1 gives 1 for the first side.
        sides.emplace_back([=](Vec3 at) { return box.min[along] - at[along]; });
        sides.emplace_back([=](Vec3 at) { return at[along] - box.max[along]; });
    }
    return sides;
}

} // namespace bake
