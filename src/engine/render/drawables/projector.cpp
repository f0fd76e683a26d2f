/*
 * Projects a texture by cutting out the pieces of other meshes that lie inside the lens's volume
 * and drawing those again. Submit reads the items already in the draw list, so it has to run after
 * the drawables that receive the projection. It picks receivers by bounds and material, and Cover
 * clips their triangles and adds them to one patch. The patch is in world space and carries the
 * texture coordinates and the depth with it.
 */
#include "engine/render/drawables/projector.h"

#include "engine/render/drawables/soft_textures.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// A triangle, and what is left of it as the six sides of clip space cut it.
class Polygon {
public:
    // Both positions are cut together, so that a new corner has a place in the world as well as in
    // clip space.
    struct Corner {
        Vec3 world;
        Vec4 clip;
    };

    void Add(Corner corner) {
        if (count < corners.size())
            corners[count++] = corner;
    }

    std::span<const Corner> Corners() const { return {corners.data(), count}; }

    // A point is inside while x, y and z each lie between -w and w. Sides 0 and 1 test x against
    // -w and w, 2 and 3 test y, 4 and 5 test z.
    void Clip() {
        for (int side = 0; side < 6 && count > 0; ++side)
            Cut(side / 2, side % 2 == 0 ? 1 : -1);
    }

private:
    void Cut(int component, float sign) {
        const auto margin = [&](const Corner& corner) { return corner.clip.w + sign * corner.clip[component]; };
        // Takes the corners out and leaves this polygon empty, to be filled again with what
        // survives this side.
        const Polygon whole = std::exchange(*this, {});
        for (size_t i = 0; i < whole.count; ++i) {
            const Corner& from = whole.corners[i];
            const Corner& to = whole.corners[(i + 1) % whole.count];
            if (margin(from) >= 0)
                Add(from);
            if ((margin(from) >= 0) != (margin(to) >= 0)) {
                // The share of the way at which the margin reaches zero: margins of 1 and -3 give
                // 0.25. One end is inside and the other is not, so the divisor cannot be zero.
                const float t = margin(from) / (margin(from) - margin(to));
                Add({glm::mix(from.world, to.world, t), glm::mix(from.clip, to.clip, t)});
            }
        }
    }

    // A triangle has 3 corners, and each of the 6 sides can add at most one to a convex shape.
    std::array<Corner, 9> corners;
    size_t count = 0;
};

} // namespace

Projector::Projector() {
    material = Shadow();
}

std::shared_ptr<Material> Projector::Shadow(float darkness) {
    std::shared_ptr<Material> shadow = Material::Effect(soft_textures::Slab());
    shadow->color = colors::black.WithAlpha(darkness);
    return shadow;
}

std::shared_ptr<Material> Projector::Glow(Color color) {
    std::shared_ptr<Material> glow = Material::Effect(soft_textures::Slab(), Blend::Additive);
    glow->color = color;
    return glow;
}

Bounds Projector::WorldBounds() const {
    // A perspective lens is widest at its far plane, so the box takes that height for its whole
    // depth: 90 degrees and a far plane at 10 give 10.
    const float halfHeight =
        lens.orthographic ? lens.orthographicSize : lens.farClip * std::tan(Radians(lens.fieldOfView / 2));
    const Vec2 half(halfHeight * aspect, halfHeight);
    return Bounds{{-half, lens.nearClip}, {half, lens.farClip}}.Transformed(
        Compose(GetNode().Position(), GetNode().Rotation()));
}

// Drawing each receiver again would cost a whole street for every car, so only the pieces that it covers are drawn.
void Projector::Submit(DrawList& list) {
    if (list.DetailDistance() > reach)
        return;

    const Bounds box = WorldBounds();
    MeshData patch;
    // This is a rough choice, box against box; the exact cut is left to Cover.
    for (const DrawItem& item : list.Items())
        if (item.bounds.Intersects(box) && FallsOn(item.owner->GetNode(), *item.material))
            Cover(patch, *item.mesh, item.matrix, box);
    covered.SetData(std::move(patch));
    list.AddProjection(covered, *material);
}

void Projector::Relink(const CloneMap& map) {
    map.Redirect(ignoredSubtree);
}

Mat4 Projector::WorldToClip() const {
    return lens.Projection(aspect) * ViewMatrix(GetNode().Position(), GetNode().Rotation());
}

bool Projector::FallsOn(const Node& node, const Material& surface) const {
    // Every condition must hold. The last one passes by itself when no subtree is set.
    return (surface.look == Look::Matte || surface.look == Look::Plain) && surface.blend == Blend::Opaque &&
           !surface.decal && !ignoredLayers.Contains(node.GetLayer()) &&
           !(ignoredSubtree && node.IsWithin(*ignoredSubtree));
}

void Projector::Cover(MeshData& patch, const Mesh& receiver, const Mat4& toWorld, const Bounds& box) const {
    const MeshData& data = receiver.Data();
    const Mat4 toClip = WorldToClip();
    const Vec3 origin = GetNode().Position();
    const Vec3 forward = GetNode().Forward();
    // A mirroring matrix, such as a scale of -1 on one axis, reverses the winding of the triangles
    // and with it the normal computed below. This sign turns it back.
    const float handedness = Sign(glm::determinant(Mat3(toWorld)));

    // The mesh keeps its triangles in its own space, so the box goes there instead of every
    // triangle coming out.
    receiver.VisitTrianglesNear(box.Transformed(glm::inverse(toWorld)), [&](size_t first) {
        const auto corner = [&](size_t i) {
            return TransformPoint(toWorld, data.positions[data.triangles[first + i]]);
        };
        const Vec3 a = corner(0);
        const Vec3 b = corner(1);
        const Vec3 c = corner(2);
        // Drops triangles that face away, lie edge-on or have no area. An orthographic lens has
        // one direction for all; otherwise it runs from the projector to the triangle.
        if (glm::dot(glm::cross(b - a, c - a), lens.orthographic ? forward : a - origin) * handedness >= 0)
            return;

        Polygon polygon;
        for (const Vec3 point : {a, b, c})
            polygon.Add({point, toClip * Vec4(point, 1)});
        polygon.Clip();

        const auto start = static_cast<uint32_t>(patch.positions.size());
        for (const auto& [world, clip] : polygon.Corners()) {
            patch.positions.push_back(world);
            // The normal's place holds the texture position before the perspective division. Clip
            // x of 1 and y of -2 with w of 2 give (1.5, 0, 2), which is (0.75, 0) once divided by
            // the last. Dividing here already would bend the texture across large triangles.
            patch.normals.emplace_back((Vec2(clip) + clip.w) * 0.5f, clip.w);
            // Depth as a share of the far distance, for the fade: 1.5 metres of 3 give 0.5.
            patch.uvs.emplace_back(glm::dot(world - origin, forward) / lens.farClip, 0);
        }
        // The clipped shape is convex, so a fan from its first corner fills it: 5 corners make 3
        // triangles, and none make nothing.
        for (uint32_t i = 2; i < polygon.Corners().size(); ++i)
            patch.AddTriangle(start, start + i - 1, start + i);
    });
}

} // namespace engine
