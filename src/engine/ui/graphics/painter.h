#pragma once

#include "engine/math/color.h"
#include "engine/render/overlay/mask_atlas.h"
#include "engine/render/overlay/overlay_list.h"
#include "engine/ui/graphics/sprite.h"

namespace engine {

class UiRect;

/// A colour, or a linear blend of two.
struct Brush {
    Brush(Color color) : from(color), to(color) {}
    /// Across `area`; at 0 degrees from left to right, at 90 from bottom to top.
    Brush(Color from, Color to, const Rect& area, float angle);

    Color At(Vec2 point) const;

    Color from;
    Color to;
    Vec2 origin;
    Vec2 slope;
};

/// What the parts of a rectangle draw with. Everything is in the space of that rectangle's node.
class Painter {
public:
    Painter(OverlayList& list, MaskAtlas& atlas, Vec2 screenSize, float pixelsPerUnit);

    void PaintCanvas(UiRect& root);

    /// Stretches the sprite over the area; an icon is centred instead.
    void Draw(const Sprite& sprite, const Rect& area, const Brush& brush);
    /// A picture whose border keeps its size, at that many texels to the unit.
    void DrawSliced(const Sprite::Picture& picture, const Rect& area, const Brush& brush, float texelsPerUnit,
                    bool withCenter);
    /// `pen` is on the baseline.
    void DrawGlyph(const std::shared_ptr<Font>& font, char32_t character, float size, Vec2 pen, const Brush& brush);
    /// The overlay cameras up to that order, over what has been painted so far.
    void DrawCameras(int upToOrder) { list.AddCameras(upToOrder); }

    /// Until `ClearCuts`, keeps only what lies on the side of `point` that the normal points to.
    void Cut(Vec2 point, Vec2 normal);
    void ClearCuts() { list.cuts.clear(); }

    /// Of the current rectangle and all below it.
    float alpha = 1;

private:
    /// The four lines of a nine-slice along both axes.
    using Lines = std::array<Vec2, 4>;

    void PaintTree(UiRect& rect, float ownAlpha);
    void Enter(const UiRect& rect);
    void DrawShape(const Sprite::Shape& shape, const Rect& area, const Brush& brush);
    void DrawFrame(const Lines& places, const Lines& uvs, const Brush& brush, const Texture* texture);
    void DrawSolid(const Rect& area, const Brush& brush);
    void DrawQuad(const Rect& area, const Rect& uv, const Brush& brush, const Texture* texture);
    Vec2 Snapped(Vec2 point) const;

    OverlayList& list;
    MaskAtlas& atlas;
    Vec2 screenSize;
    float pixelsPerUnit;

    glm::mat2 axes;
    Vec2 origin;
    bool onPixelGrid = false; ///< neither turned nor scaled, so edges can be made to fall between pixels
};

} // namespace engine
