/*
 * Turns a tree of rectangles into quads in an overlay list, parents before children. At each
 * rectangle the walk sets the transform and opacity, runs the parts, then the children inside the
 * clip, then the parts again for what goes on top. Pictures, shapes, letters and plain areas all
 * end in `DrawQuad`, which applies brush, opacity and transform to the corners. The drawing
 * methods rely on the rectangle entered last, so they belong inside the walk.
 */
#include "engine/ui/graphics/painter.h"

#include "engine/ui/ui_group.h"
#include "engine/ui/ui_part.h"

namespace engine {
namespace {

constexpr float largestMask = 240; // pixels; anything larger is drawn from a mask of this size

/// A plain area of this share of the screen is worth a batch of its own, drawn without a texture.
constexpr float largeArea = 0.3f;

} // namespace

Brush::Brush(Color from, Color to, const Rect& area, float angle) : from(from), to(to), origin(area.Center()) {
    // The divisor is the length of the area along the direction, so the blend runs exactly from
    // corner to corner. For a width of 200 at 0 degrees, the left edge gives -100 / 200 = -0.5,
    // which `At` shifts to 0. The minimum of 1 keeps an empty area from dividing by zero.
    const Vec2 direction(std::cos(Radians(angle)), std::sin(Radians(angle)));
    slope = direction / std::max(glm::dot(glm::abs(direction), area.Size()), 1.0f);
}

Color Brush::At(Vec2 point) const {
    return slope == Vec2() ? from : Lerp(from, to, 0.5f + glm::dot(point - origin, slope));
}

Painter::Painter(OverlayList& list, MaskAtlas& atlas, Vec2 screenSize, float pixelsPerUnit)
    : list(list), atlas(atlas), screenSize(screenSize), pixelsPerUnit(pixelsPerUnit) {
    list.Clear({{}, screenSize});
}

void Painter::PaintCanvas(UiRect& root) {
    PaintTree(root, UiGroup::StateOf(root).alpha);
}

void Painter::PaintTree(UiRect& rect, float ownAlpha) {
    // Skips everything below as well, since opacities multiply on the way down: 0.5 inside 0.5 is
    // painted at 0.25.
    if (ownAlpha <= 0)
        return;
    alpha = ownAlpha;
    Enter(rect);
    for (const Ref<UiPart>& part : rect.Parts())
        part->BeforePaint(*this);
    // Read after `BeforePaint`, so a part can change `alpha` there and have it reach the children.
    const float alphaBelow = alpha;
    for (const Ref<UiPart>& part : rect.Parts())
        part->Paint(*this);

    // Narrowed only after the rectangle's own parts have painted, so the clip holds for the
    // children alone.
    const Rect outerClip = list.clip;
    if (rect.clipMargin)
        list.clip = outerClip.Intersection(rect.ClipRect());
    if (!list.clip.IsEmpty())
        for (const Ref<UiRect>& child : rect.Children())
            if (!child->HasCanvas())
                PaintTree(*child, alphaBelow * (child->Group() ? child->Group()->alpha : 1));
    list.clip = outerClip;

    // The children have overwritten opacity and transform, so both are set again before anything
    // is painted over them.
    alpha = ownAlpha;
    Enter(rect);
    for (const Ref<UiPart>& part : rect.Parts())
        part->PaintOver(*this);
}

void Painter::Enter(const UiRect& rect) {
    const Mat4& matrix = rect.GetNode().WorldMatrix();
    axes = glm::mat2(matrix);
    origin = matrix[3];
    // A turn alone shortens both diagonal entries by its cosine, and a scale alone changes them
    // too, so either switches snapping off.
    onPixelGrid = Approximately(axes[0].x, pixelsPerUnit) && Approximately(axes[1].y, pixelsPerUnit);
}

void Painter::Draw(const Sprite& sprite, const Rect& area, const Brush& brush) {
    if (area.IsEmpty() || (brush.from.a <= 0 && brush.to.a <= 0))
        return;
    if (const auto* picture = std::get_if<Sprite::Picture>(&sprite.content)) {
        DrawQuad(area, picture->uv, brush, picture->texture.get());
    } else if (const auto* shape = std::get_if<Sprite::Shape>(&sprite.content)) {
        DrawShape(*shape, area, brush);
    } else if (const auto* glyph = std::get_if<Sprite::Glyph>(&sprite.content)) {
        const float size = std::min(area.Width(), area.Height()); // an icon fills its em square
        DrawGlyph(glyph->font, glyph->character, size, Snapped(area.Center() - size / 2), brush);
    } else {
        // A thin line could snap to no thickness at all, so the far corner stays at least one
        // pixel away.
        const Vec2 corner = Snapped(area.min);
        DrawSolid({corner, glm::max(Snapped(area.max), corner + 1 / pixelsPerUnit)}, brush);
    }
}

void Painter::DrawSliced(const Sprite::Picture& picture, const Rect& area, const Brush& brush, float texelsPerUnit,
                         bool withCenter) {
    const Vec2 low(picture.border.left, picture.border.bottom);
    const Vec2 high(picture.border.right, picture.border.top);
    // Borders shrink when they would overlap: 20 + 20 texels in a width of 30 get 0.75 units each,
    // so 15 a side and no centre. Each axis shrinks by itself.
    const Vec2 unitsPerTexel = glm::min(Vec2(1 / texelsPerUnit), area.Size() / glm::max(low + high, 1.0f));
    const Vec2 texel = 1.0f / Vec2(picture.texture->Size());

    const Lines places{area.min, area.min + low * unitsPerTexel, area.max - high * unitsPerTexel, area.max};
    const Lines uvs{picture.uv.min, picture.uv.min + low * texel, picture.uv.max - high * texel, picture.uv.max};
    DrawFrame(places, uvs, brush, picture.texture.get());
    if (withCenter)
        DrawQuad({places[1], places[2]}, {uvs[1], uvs[2]}, brush, picture.texture.get());
}

void Painter::DrawGlyph(const std::shared_ptr<Font>& font, char32_t character, float size, Vec2 pen,
                        const Brush& brush) {
    const Vec2 onScreen = origin + axes * pen;
    // The clip is grown by two letter sizes, measured on the screen. A pen beyond that is skipped
    // before the atlas is asked for a mask.
    const float reach = 2 * size * (std::abs(axes[1].x) + std::abs(axes[1].y));
    if (!font || !Insets::All(-reach).Shrink(list.clip).Contains(onScreen))
        return;

    // The mask is made in pixels and `scale` leads back to units: size 28 at 2 pixels per unit
    // takes a mask of 56 and a scale of 0.5.
    const float pixelSize = std::min(size * pixelsPerUnit, largestMask);
    const MaskAtlas::Mask& mask = atlas.Glyph(font, character, pixelSize);
    const float scale = size / pixelSize;
    pen.y = Snapped(pen).y; // only the baseline: rounding each letter's place would make the spacing uneven
    DrawQuad({pen + mask.bounds.min * scale, pen + mask.bounds.max * scale}, mask.uv, brush, &atlas.GetTexture());
}

void Painter::Cut(Vec2 point, Vec2 normal) {
    // The point moves with the origin, but the normal is a direction and takes the axes alone.
    list.cuts.push_back({origin + axes * point, axes * normal});
}

void Painter::DrawShape(const Sprite::Shape& shape, const Rect& exactArea, const Brush& brush) {
    // The size is rounded by itself, or a circle could come out a pixel wider than high.
    const Vec2 size = onPixelGrid ? glm::round(exactArea.Size() * pixelsPerUnit) / pixelsPerUnit : exactArea.Size();
    const Rect area = Rect::At(Snapped(exactArea.Center() - size / 2.0f), size);
    // This is what turns an infinite radius into a pill: an area of 100 by 40 gets 20.
    const float radius = std::min({shape.radius, area.Width() / 2, area.Height() / 2});
    // Mask pixels per unit, lowered for big shapes: a radius of 400 at 1 pixel per unit gives 0.6,
    // hence a mask radius of 240.
    const float scale = std::min(pixelsPerUnit, largestMask / std::max({radius, shape.stroke, shape.blur, 1.0f}));
    const float stroke = shape.stroke > 0 ? std::max(shape.stroke * scale, 1.0f) : 0;
    const MaskAtlas::Mask& mask = atlas.Corner(RoundToInt(radius * scale), stroke, RoundToInt(shape.blur * scale));

    const Vec2 outside = mask.bounds.min / scale;
    // Corners stop at the middle of a small area, and `innerUv` cuts the mask by the same share.
    // With bounds from -10 to 30 at scale 1, an area 40 wide uses 30 / 40 of it.
    const Vec2 inside = glm::min(mask.bounds.max / scale, area.Size() / 2.0f);
    const Vec2 innerUv = mask.uv.min + mask.uv.Size() * (inside - outside) * scale / mask.bounds.Size();
    const Lines places{area.min + outside, area.min + inside, area.max - inside, area.max - outside};
    // One corner mask serves all four by running its uvs backwards on the far sides; the edges
    // stretch its innermost line.
    DrawFrame(places, {mask.uv.min, innerUv, innerUv, mask.uv.min}, brush, &atlas.GetTexture());
    if (stroke == 0)
        DrawSolid({places[1], places[2]}, brush);
}

void Painter::DrawFrame(const Lines& places, const Lines& uvs, const Brush& brush, const Texture* texture) {
    // The centre is left out, because the callers decide whether it is filled.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (x != 1 || y != 1)
                DrawQuad({{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}},
                         {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, brush, texture);
}

void Painter::DrawSolid(const Rect& area, const Brush& brush) {
    // Small areas sample the atlas's solid spot and can share a batch with shapes and letters. On
    // a 1920 by 1080 screen, 1000 by 600 pixels is a share of 0.29 and still does so.
    const Vec2 share = area.Size() * pixelsPerUnit / screenSize;
    DrawQuad(area, {atlas.Solid(), atlas.Solid()}, brush,
             share.x * share.y > largeArea ? nullptr : &atlas.GetTexture());
}

void Painter::DrawQuad(const Rect& area, const Rect& uv, const Brush& brush, const Texture* texture) {
    if (area.IsEmpty())
        return;
    const auto colorAt = [&](Vec2 point) {
        const Color color = brush.At(point);
        return Pixel::From(color.WithAlpha(color.a * alpha));
    };
    // One colour is worked out once for all corners; a gradient is worked out at each, so
    // neighbouring quads agree where they meet.
    const Pixel plain = colorAt(area.min);
    const auto corner = [&](Vec2 point, Vec2 place) {
        return OverlayList::Vertex{origin + axes * point, place, brush.slope == Vec2() ? plain : colorAt(point)};
    };
    list.AddQuad({corner(area.min, uv.min), corner({area.max.x, area.min.y}, {uv.max.x, uv.min.y}),
                  corner(area.max, uv.max), corner({area.min.x, area.max.y}, {uv.min.x, uv.max.y})},
                 texture);
}

Vec2 Painter::Snapped(Vec2 point) const {
    // Rounds on the screen, then goes back to local units: origin 10.25, point 3 and 2 pixels per
    // unit give 16.25, so 16, so 2.875.
    return onPixelGrid ? (glm::floor(origin + point * pixelsPerUnit + 0.5f) - origin) / pixelsPerUnit : point;
}

} // namespace engine
