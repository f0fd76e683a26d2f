#pragma once

#include "bake/mesh/outline.h"
#include "engine/assets/mesh_data.h"

#include <functional>

/// Meshes from a few numbers. Each faces outward and has normals; only those that say so have texture coordinates.
namespace bake {

/// Faces that meet at more than this many degrees show an edge between them.
inline constexpr float usualCrease = 42;

struct LoftSettings {
    Ends rows = Ends::Open; ///< whether each row's last point joins its first
    bool capped = false;    ///< fills the first and the last row, which should be about flat
    float crease = usualCrease;
};

/// A skin over rows that are all equally long. It faces along (the way a row runs) x (the way the rows follow each
/// other): outward, for anticlockwise outlines stacked along +z. u runs from 0 to 1 along a row, and v across them.
MeshData Loft(const std::vector<Polyline>& rows, const LoftSettings& settings = {});

/// A grid over a smooth function of (u, v), facing along u x v. Its normals are the function's own, so highlights stay
/// true on a coarse grid and run on across neighbouring sheets.
MeshData Sheet(const std::vector<float>& us, const std::vector<float>& vs,
               const std::function<Vec3(float, float)>& point);

/// Turns a profile of (radius, height) about +y. Where the profile rises, the surface faces away from the axis.
/// u runs around it, and v along the profile.
MeshData Lathe(const Outline& profile, int sides, float crease = usualCrease);

struct SweepSettings {
    Vec3 up = axis::up;              ///< where the section's y points at the start; from there it twists least
    std::vector<Vec3> ups;           ///< or where it points at each point of the path
    std::function<Vec2(float)> size; ///< scales the section, by the fraction of the way along
    Ends path = Ends::Open;
    Ends section = Ends::Closed; ///< a closed section on an open path is capped
    float crease = usualCrease;
};

/// Draws a section along a path. Along +z with y up, the section's x is +x.
MeshData Sweep(const Outline& section, const Polyline& path, const SweepSettings& settings = {});
MeshData Tube(const Polyline& path, float radius, int sides = 8, Ends ends = Ends::Open);

/// A closed outline in the xy plane made solid from z = 0 to `depth`, with both rims rounded off by `bevel`.
MeshData Extrude(const Outline& outline, float depth, float bevel = 0, int bevelSteps = 1);
/// Fills a line that is about flat. It faces the side from which the line is seen to run clockwise.
MeshData Fill(const Polyline& edge);
/// In the xy plane, seen from -z, with a whole picture on it.
MeshData Quad(Vec2 size);

MeshData Box(Vec3 centre, Vec3 size);
MeshData Box(const Bounds& bounds);
/// With flat faces and smoothly rounded edges.
MeshData RoundedBox(Vec3 centre, Vec3 size, float radius, int steps = 2);
MeshData Cylinder(Vec3 from, Vec3 to, float radius, int sides = 12);
MeshData Ellipsoid(Vec3 centre, Vec3 radii, int sides = 12);

} // namespace bake
