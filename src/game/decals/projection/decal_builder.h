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

/// A running mean and variance of samples, one sample at a time.
struct StatisticsManager {
    void AddSample(double value);
    double Variance() const { return count > 1 ? M2 / (count - 1) : 0; }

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

    static inline StatisticsManager statsManager; ///< over the whole run
};

} // namespace game
