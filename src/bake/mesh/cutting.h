#pragma once

#include "bake/mesh/outline.h"
#include "engine/assets/mesh_data.h"

#include <functional>

namespace bake {

/// Part of space, as a continuous function that is negative inside it, such as a signed distance.
using Region = std::function<float(Vec3)>;

struct Pieces {
    MeshData inside;
    MeshData outside;
    std::vector<Polyline> seams; ///< where they part; one that closes ends on its first point
};

/// Parts a surface along a region's edge, keeping its shading. Each triangle is cut straight and at most once, so the
/// seam is only as fine as the mesh.
Pieces Cut(const MeshData& mesh, const Region& region);
/// The same for what lies in all of the regions, cut one after another so that corners stay sharp.
Pieces CutWithin(const MeshData& mesh, const std::vector<Region>& regions);
/// The six sides of a box, for `CutWithin`.
std::vector<Region> SidesOf(const Bounds& box);

} // namespace bake
