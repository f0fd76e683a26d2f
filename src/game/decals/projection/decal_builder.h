#pragma once

#include "engine/render/drawables/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/decals/projection/decals_db.h"

namespace game {

/// A box that throws a picture along its +z: the unit cube of its node.
struct Decal {
    Ref<Node> box;
    std::optional<DecalSprite> sprite;
    float maxAngle = 90; ///< degrees; a surface turned away by this much stays bare
};

/// A convex polygon of a triangle cut by the decal's box. A triangle gains at most one corner from each of the
/// box's six faces, and halving every edge doubles the corners.
struct DecalPolygonV2 {
    std::array<Vec3, 18> corners;
    size_t count = 0;

    void Add(Vec3 corner) {
        if (count < corners.size())
            corners[count++] = corner;
    }
    std::span<const Vec3> Corners() const { return {corners.data(), count}; }

    /// What lies on the box's side of its face across `axisIndex` towards `side` (1 or -1).
    DecalPolygonV2 Clipped(int axisIndex, float side) const;
};

/// A face of the decal's unit box.
struct DecalClipPlane {
    int axisIndex = 0;
    float side = 1;
};

/// The box's six faces in the order a triangle is cut by them: right, left, top, bottom, front, back.
inline constexpr DecalClipPlane decalClipPlanes[] = {{0, 1}, {0, -1}, {1, 1}, {1, -1}, {2, 1}, {2, -1}};

DecalPolygonV2 InitPolygoner(Vec3 a, Vec3 b, Vec3 c);
DecalPolygonV2 ClipPolygon(const DecalPolygonV2& polygon, DecalClipPlane plane);
/// Each corner followed by the middle of its edge to the next.
DecalPolygonV2 SubdividePolygon(const DecalPolygonV2& polygon);

/// A running mean and variance of samples, one sample at a time.
struct StatisticsManager {
    void AddSample(double value);
    double GetMean() const { return mean; }
    double GetVariance() const { return count > 1 ? M2 / (count - 1) : 0; }
    int GetSampleCount() const { return count; }

    int count = 0;
    double mean = 0;
    double M2 = 0;
};

struct DecalBuilderV2 {
    // Both in the box's space.
    static constexpr float detectDistance = 0.006f; ///< within which vertices are welded
    static constexpr float pushDistance = 0.003f;   ///< off the surface

    /// Gives the box its picture's proportions, and makes a skin, in the box's space, over what lies within it.
    /// Without a picture the skin is empty.
    static MeshData BuildDecalForObjects(const Decal& decal, std::span<const Ref<MeshRenderer>> affectedMeshes);
    /// The same, timed: each build's time is logged, and every tenth build the mean and variance so far.
    static MeshData BuildDecalForObjectsBenchmarked(const Decal& decal,
                                                    std::span<const Ref<MeshRenderer>> affectedMeshes);
    /// Gives the box its picture's proportions: its height follows its width.
    static void Rescale(const Decal& decal);

    static inline StatisticsManager statsManager; ///< over the whole run
};

} // namespace game
