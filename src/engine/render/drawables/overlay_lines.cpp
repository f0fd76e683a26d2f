/*
 * Keeps shapes as corners in the world and turns them into one coloured mesh whenever Submit runs.
 * Lines get their width only then, because the metres that a pixel covers depend on the view. All
 * shapes share that mesh, so the order in which they enter it decides what covers what.
 */
#include "engine/render/drawables/overlay_lines.h"

#include "engine/render/pipeline/draw_list.h"

namespace engine {
namespace {

constexpr float referenceHeight = 1080;
constexpr float thinnestPixels = 1.5f;

/// Metres that one pixel covers at that point, as the view sees it.
float PixelSize(const View& view, Vec3 point) {
    // The orthographic size is half the view's height: 5 on 1000 pixels makes 0.01 metres a pixel
    // at any depth.
    if (view.lens.orthographic)
        return 2 * view.lens.orthographicSize / view.size.y;
    // Depth is measured along the view direction, not straight to the point. Holding it at the
    // near plane keeps the width positive for an end beside or behind the camera.
    const float depth = std::max(glm::dot(point - view.position, view.rotation * axis::forward), view.lens.nearClip);
    return 2 * depth * std::tan(Radians(view.lens.fieldOfView / 2)) / view.size.y;
}

} // namespace

OverlayLines::OverlayLines() {
    material = Material::Effect(nullptr);
    material->alwaysOnTop = true;
}

Bounds OverlayLines::WorldBounds() const {
    Bounds bounds;
    // Only the first count corners belong to a shape; the rest must not stretch the box.
    for (const Shape& shape : shapes)
        for (int i = 0; i < shape.count; ++i)
            bounds.Encapsulate(shape.corners[i]);
    return bounds;
}

void OverlayLines::AddLine(Vec3 from, Vec3 to, Color color) {
    shapes.push_back({{from, to}, 2, color});
}

void OverlayLines::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    shapes.push_back({{a, b, c}, 3, color});
}

void OverlayLines::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    shapes.push_back({{a, b, c, d}, 4, color});
}

void OverlayLines::Submit(DrawList& list) {
    const View& view = list.view;
    // A width of 3 becomes 6 pixels on a view 2160 high; at 360 it would be 1, so the minimum of
    // 1.5 holds.
    const float pixels = std::max(lineWidth * view.size.y / referenceHeight, thinnestPixels);
    const float edge = edgeWidth * view.size.y / referenceHeight;
    MeshData data;
    const auto corner = [&](Vec3 position, Color color) {
        data.positions.push_back(position);
        data.colors.push_back(color.ToLinear());
        return static_cast<uint32_t>(data.positions.size() - 1);
    };
    // A band facing the camera, as wide at each end as those pixels are there.
    const auto band = [&](const Shape& line, float widthInPixels, Color color) {
        const auto [from, to, unused1, unused2] = line.corners;
        // Square to both the line and the sight line to its middle, which turns the flat side to
        // the camera.
        const Vec3 across = Normalized(glm::cross(view.position - (from + to) * 0.5f, to - from));
        // Each end has its own width in metres, larger at the farther end, so that both cover the
        // same number of pixels.
        const Vec3 a = across * (widthInPixels * 0.5f * PixelSize(view, from));
        const Vec3 b = across * (widthInPixels * 0.5f * PixelSize(view, to));
        // Past its ends by half a width too, so that lines meet without a notch.
        const Vec3 along = Normalized(to - from);
        const Vec3 start = from - along * glm::length(a);
        const Vec3 end = to + along * glm::length(b);
        data.AddQuad(corner(start - a, color), corner(end - b, color), corner(end + b, color),
                     corner(start + a, color));
    };

    // All edges go in before any line, so that no dark edge lies over a neighbour's colour. An
    // edge fades with its line: 0.6 times an alpha of 0.5 gives 0.3.
    if (edge > 0)
        for (const Shape& shape : shapes)
            if (shape.count == 2)
                band(shape, pixels + 2 * edge,
                     Color(edgeColor.r, edgeColor.g, edgeColor.b, edgeColor.a * shape.color.a));
    for (const Shape& shape : shapes) {
        if (shape.count == 2) {
            band(shape, pixels, shape.color);
            continue;
        }
        // The corners of a shape must be added one after another, since the indices below count on
        // from the first.
        const uint32_t first = corner(shape.corners[0], shape.color);
        corner(shape.corners[1], shape.color);
        corner(shape.corners[2], shape.color);
        if (shape.count == 3)
            data.AddTriangle(first, first + 1, first + 2);
        else
            data.AddQuad(first, first + 1, first + 2, corner(shape.corners[3], shape.color));
    }
    if (data.positions.empty())
        return;
    mesh.SetData(std::move(data));
    list.Add(mesh, *material, Mat4(1));
}

} // namespace engine
