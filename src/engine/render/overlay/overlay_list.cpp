/*
 * Turns quads into indexed triangles, clipped on the processor and grouped into batches by
 * texture. AddQuad drops what lies outside the clip rectangle, passes on what is wholly inside,
 * and trims the rest edge by edge before AddPolygon stores it. The order of calls is the order of
 * drawing, and Clear has to start each frame because it sets the clip rectangle and empties the
 * lists.
 */
#include "engine/render/overlay/overlay_list.h"

namespace engine {
namespace {

using Vertex = OverlayList::Vertex;

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t),
            Pixel::From(Lerp(a.color.ToColor(), b.color.ToColor(), t))};
}

// Walks the edges once, keeping corners on the normal's side and adding a point where an edge
// crosses the line. Sides of 3 and -1 cross at t = 3 / 4. A polygon wholly outside ends up empty,
// which later cuts accept.
void CutPolygon(std::vector<Vertex>& polygon, const OverlayList::Cut& cut) {
    std::vector<Vertex> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromSide = glm::dot(from.position - cut.point, cut.normal);
        const float toSide = glm::dot(to.position - cut.point, cut.normal);
        if (fromSide >= 0)
            kept.push_back(from);
        if ((fromSide >= 0) != (toSide >= 0))
            kept.push_back(Between(from, to, fromSide / (fromSide - toSide)));
    }
    polygon = std::move(kept);
}

} // namespace

void OverlayList::Clear(Rect screen) {
    clip = screen;
    cuts.clear();
    vertices.clear();
    indices.clear();
    batches.clear();
}

void OverlayList::AddQuad(const std::array<Vertex, 4>& corners, const Texture* texture) {
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners)
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    const Rect visible = bounds.Intersection(clip);
    if (visible.IsEmpty())
        return;
    // Most of the work is spared here, but a cut may run through a quad that the clip rectangle
    // leaves whole, so there must be none.
    if (visible == bounds && cuts.empty())
        return AddPolygon(corners, texture);

    std::vector<Vertex> polygon(corners.begin(), corners.end());
    for (const Cut& cut : {Cut{clip.min, {1, 0}}, {clip.min, {0, 1}}, {clip.max, {-1, 0}}, {clip.max, {0, -1}}})
        CutPolygon(polygon, cut);
    for (const Cut& cut : cuts)
        CutPolygon(polygon, cut);
    AddPolygon(polygon, texture);
}

// Opens a batch even if no quad follows. It repeats the last texture, so that later quads with
// that texture join it and land on top of the cameras.
void OverlayList::AddCameras(int upToOrder) {
    const Texture* texture = batches.empty() ? nullptr : batches.back().texture;
    batches.push_back({texture, static_cast<int>(indices.size()), 0, upToOrder});
}

void OverlayList::AddPolygon(std::span<const Vertex> corners, const Texture* texture) {
    if (batches.empty() || batches.back().texture != texture)
        batches.push_back({texture, static_cast<int>(indices.size())});

    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // A fan from the first corner: a quad gives 0 1 2 and 0 2 3. This needs a convex polygon, and
    // cutting a convex one by straight lines keeps it so.
    for (uint32_t i = 2; i < corners.size(); ++i) {
        for (const uint32_t index : {first, first + i - 1, first + i})
            indices.push_back(index);
        batches.back().indexCount += 3;
    }
}

} // namespace engine
