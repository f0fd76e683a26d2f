#pragma once

#include "engine/render/drawables/drawable.h"

namespace engine {

/// Coloured lines and flat shapes drawn over the whole scene, for what the player grabs in the world, such as the
/// handles of an editing tool. A line keeps the same share of the screen's height at any distance and resolution,
/// and has a dark edge so that it reads over chrome and sky alike. What is added later is drawn over what came first.
class OverlayLines : public Drawable {
public:
    OverlayLines();

    Bounds WorldBounds() const override;

    void Clear() { shapes.clear(); }
    void AddLine(Vec3 from, Vec3 to, Color color);
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    /// The corners in order around its edge.
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
    bool IsEmpty() const { return shapes.empty(); }

    float lineWidth = 3;   ///< pixels on a screen 1080 pixels high; never thinner than one and a half pixels
    float edgeWidth = 1.5; ///< likewise, on each side of a line
    Color edgeColor{0, 0, 0, 0.6f};

private:
    struct Shape {
        std::array<Vec3, 4> corners;
        int count; ///< 2 for a line
        Color color;
    };

    void Submit(DrawList& list) override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<OverlayLines>(*this); }

    std::vector<Shape> shapes;
    Mesh mesh;
};

} // namespace engine
