#pragma once

#include "bake/prelude.h"
#include "engine/assets/mesh_data.h"

namespace bake {

/// A mesh sorted so that rays find it quickly: for baking occlusion, and for laying one thing on another.
class RayTarget {
public:
    struct Hit {
        float distance = 0;
        Vec3 point;
        Vec3 normal; ///< as it is shaded there
    };

    explicit RayTarget(MeshData mesh);

    /// The nearest triangle, whichever way it faces.
    std::optional<Hit> Cast(const Ray& ray, float reach = infinity) const;

private:
    /// Holds a run of `order`. One that was split is followed by the branches within it.
    struct Branch {
        Bounds bounds;
        uint32_t first = 0;
        uint32_t count = 0; ///< 0 when it was split
        uint32_t next = 0;  ///< the first branch that is not within it
    };

    void Grow(uint32_t first, uint32_t count);
    Vec3 Corner(uint32_t triangle, int corner) const { return mesh.positions[mesh.triangles[triangle * 3 + corner]]; }
    std::optional<Hit> CastAt(uint32_t triangle, const Ray& ray, float reach) const;

    MeshData mesh;
    std::vector<uint32_t> order;
    std::vector<Branch> branches;
};

} // namespace bake
