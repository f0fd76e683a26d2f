#pragma once

#include "bake/prelude.h"
#include "engine/assets/mesh_data.h"
#include "engine/math/color.h"

#include <functional>

/// Each of these gives a changed copy of a mesh, so that they nest: `Moved(Turned(part, {0, 90, 0}), place)`.
namespace bake {

MeshData Moved(MeshData mesh, Vec3 by);
MeshData Turned(MeshData mesh, Vec3 eulerDegrees);
MeshData Scaled(MeshData mesh, Vec3 by);
/// Turned, then moved.
MeshData Placed(MeshData mesh, Vec3 position, Quat rotation);
MeshData Flipped(MeshData mesh);
/// Moved along its normals.
MeshData Inflated(MeshData mesh, float by);
/// Across x = 0.
MeshData Mirrored(MeshData mesh);
/// The mesh together with its mirror image. Normals on the seam are levelled, so that a surface runs smoothly across.
MeshData Symmetric(MeshData half);
/// `count` copies, each turned further about an axis through the origin.
MeshData Radial(const MeshData& mesh, int count, Vec3 around);
MeshData Merged(std::initializer_list<MeshData> meshes);
/// Moves every vertex by a smooth function, and bends the normals with it.
MeshData Deformed(MeshData mesh, const std::function<Vec3(Vec3)>& move);

/// Multiplies the vertex colours, so that things of many colours can share one material.
MeshData Tinted(MeshData mesh, Color tint);

/// New normals: smooth over all faces that touch, but for those that meet at more than `creaseDegrees`.
/// Drops triangles without area and vertices without triangles.
MeshData Smoothed(const MeshData& mesh, float creaseDegrees);
/// Joins vertices that are alike in everything, and drops unused ones.
MeshData Welded(const MeshData& mesh);

/// Texture coordinates as from a slide projector: (0, 0) at `origin`, and 1 at the tips of `u` and `v` from there.
MeshData PlanarMapped(MeshData mesh, Vec3 origin, Vec3 u, Vec3 v);
/// Each triangle is mapped along the axis that it faces most, upright on walls. A picture repeats every `tile` metres.
MeshData BoxMapped(const MeshData& mesh, Vec2 tile = Vec2(1));

/// Adds a copy of one of `source`'s vertices to `mesh`, and gives its index there.
uint32_t CopyVertex(const MeshData& source, uint32_t index, MeshData& mesh);

} // namespace bake
