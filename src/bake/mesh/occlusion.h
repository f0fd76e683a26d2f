#pragma once

#include "bake/mesh/ray_target.h"

namespace bake {

struct OcclusionSettings {
    float reach = 1;      ///< metres; what is further away casts no shade
    float darkest = 0.2f; ///< the share of light left where nothing is open
    float lift = 0.01f;   ///< metres off the surface from which it looks, so that fine trim leaves no blotches
    int rays = 24;
};

/// Darkens each vertex's colour by how much of its sky the surroundings hide; they usually include the mesh itself.
/// The shade is only as fine as the mesh.
MeshData Occluded(MeshData mesh, const RayTarget& surroundings, const OcclusionSettings& settings = {});

} // namespace bake
