#pragma once

#include "engine/render/drawables/drawable.h"
#include "engine/render/lens.h"
#include "engine/scene/layers.h"

namespace engine {

/// A place to draw the world from: a camera's, a probe's or the sun's.
struct View {
    Vec3 position;
    Quat rotation;
    Lens lens;
    IVec2 size; ///< pixels
    LayerMask cullingMask;
    Vec3 detailOrigin;     ///< where distances for the level of detail are measured from
    float detailScale = 1; ///< multiplies those distances
    bool shadowCastersOnly = false;

    float Aspect() const { return static_cast<float>(size.x) / size.y; }
    Mat4 WorldToClip() const { return lens.Projection(Aspect()) * ViewMatrix(position, rotation); }
};

/// The stages of a picture, in order. The sky goes before the first blended one, where it costs only the pixels
/// that are left.
enum class Queue { Opaque, Cutout, OpaqueDecal, Decal, Projection, Glass, DecalOverGlass, Blended, OnTop };

/// One mesh to draw. It lasts no longer than the drawing of one view.
struct DrawItem {
    const Drawable* owner;
    const Mesh* mesh;
    const Material* material;
    Mat4 matrix;
    Color tint;
    Bounds bounds;
    float distance; ///< metres, for sorting
    Queue queue;
    bool mirrored;
};

/// What one view sees, in the order in which to draw it.
class DrawList {
public:
    explicit DrawList(const View& view);

    std::span<const DrawItem> Items() const { return items; }
    /// Opaque things from near to far with their like beside them, then blended ones.
    std::span<const DrawItem* const> Sorted() const { return sorted; }

    // For the drawable that is being asked to submit itself.

    /// How far away it counts as, in metres, for its level of detail.
    float DetailDistance() const;
    void Add(const Mesh& mesh, const Material& material, const Mat4& matrix, Color tint = colors::white);
    /// The mesh lies in the world. Its normals hold projective texture coordinates, and its u how far it has faded.
    void AddProjection(const Mesh& mesh, const Material& material);

    const View view;

private:
    void Ask(Drawable& drawable, const Bounds& bounds);
    bool IsTooSmall(const Bounds& bounds) const;
    void Sort();

    std::vector<DrawItem> items;
    std::vector<const DrawItem*> sorted;
    float pixelsPerMetre; ///< at a distance of one metre, in perspective
    const Drawable* current = nullptr;
    Bounds currentBounds;
};

} // namespace engine
