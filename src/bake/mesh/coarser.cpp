/*
 * Makes cheaper versions of meshes for viewing from further away. Simplified reduces a copy that
 * knows only places, after dropping small loose islands, and then looks up for each remaining
 * corner an original vertex that brings back normals, colours and the rest. AddCoarserLevels
 * applies it down a tree of nodes and keeps only the levels that save enough.
 */
#include "bake/mesh/coarser.h"

#include "bake/mesh/editing.h"

#include <meshoptimizer.h>

#include <numeric>

namespace bake {
namespace {

/// For each corner, the first vertex that stands in the same place.
std::vector<uint32_t> CornersByPlace(const MeshData& mesh) {
    std::vector<uint32_t> corners(mesh.triangles.size());
    meshopt_generateShadowIndexBuffer(corners.data(), mesh.triangles.data(), corners.size(), mesh.positions.data(),
                                      mesh.positions.size(), sizeof(Vec3), sizeof(Vec3));
    return corners;
}

void DropSpecks(const MeshData& mesh, std::vector<uint32_t>& corners, float size) {
    // A union-find over vertices: two vertices belong to one island when a chain of triangles
    // connects them. This works only on indices joined by place, or a seam in the normals would
    // split an island.
    std::vector<uint32_t> leaders(mesh.positions.size());
    std::iota(leaders.begin(), leaders.end(), 0);
    const auto island = [&](uint32_t vertex) {
        while (leaders[vertex] != vertex)
            vertex = leaders[vertex] = leaders[leaders[vertex]];
        return vertex;
    };
    // Ties each corner to the first corner of its triangle, so i = 7 joins with corner 6.
    for (size_t i = 0; i < corners.size(); ++i)
        leaders[island(corners[i])] = island(corners[i - i % 3]);

    std::vector<Bounds> extents(leaders.size());
    for (const uint32_t corner : corners)
        extents[island(corner)].Encapsulate(mesh.positions[corner]);
    // An island goes as a whole, judged by the diagonal of its bounds, so the list keeps complete
    // triangles.
    std::erase_if(corners, [&](uint32_t corner) { return glm::length(extents[island(corner)].Size()) < size; });
}

} // namespace

MeshData Simplified(const MeshData& mesh, float error) {
    constexpr float speckErrors = 6;
    if (mesh.IsEmpty())
        return {};

    // The simplifier will not cross a seam of normals or colours, so it is shown the places alone.
    const std::vector<uint32_t> byPlace = CornersByPlace(mesh);
    MeshData bare{.positions = mesh.positions, .triangles = byPlace};
    DropSpecks(mesh, bare.triangles, error * speckErrors);
    if (bare.IsEmpty())
        return {};
    // Notes the vertices in the order of first use, which is also how Welded numbers them; vertex
    // n of the welded `bare` is therefore originals[n] in `mesh`.
    std::vector<uint32_t> originals;
    std::vector<bool> seen(mesh.positions.size());
    for (const uint32_t vertex : bare.triangles)
        if (!seen[vertex]) {
            seen[vertex] = true;
            originals.push_back(vertex);
        }
    bare = Welded(bare);

    const float* places = &bare.positions[0].x;
    const float extent = meshopt_simplifyScale(places, bare.positions.size(), sizeof(Vec3));
    // With a target of 0 indices, only the error limits the reduction. The library takes that
    // error relative to the mesh's extent: 0.02 on an extent of 4 is passed as 0.005.
    std::vector<uint32_t> kept(bare.triangles.size());
    kept.resize(meshopt_simplify(kept.data(), bare.triangles.data(), kept.size(), places, bare.positions.size(),
                                 sizeof(Vec3), 0, error / extent, 0, nullptr));

    // Each corner then takes the vertex at its place whose normal suits the new triangle best.
    std::vector<std::vector<uint32_t>> twins(mesh.positions.size());
    for (size_t i = 0; i < byPlace.size(); ++i)
        twins[byPlace[i]].push_back(mesh.triangles[i]);
    MeshData coarse = mesh;
    coarse.triangles.clear();
    for (size_t i = 0; i < kept.size(); ++i) {
        const auto at = [&](size_t corner) { return bare.positions[kept[i - i % 3 + corner]]; };
        // Its length does not matter, as it is only used to compare twins of the same corner.
        const Vec3 facing = glm::cross(at(1) - at(0), at(2) - at(0));
        const auto fit = [&](uint32_t twin) { return mesh.normals.empty() ? 0 : glm::dot(mesh.normals[twin], facing); };
        coarse.triangles.push_back(std::ranges::max(twins[originals[kept[i]]], {}, fit));
    }
    return Welded(coarse);
}

void AddCoarserLevels(ModelNode& node, std::span<const LevelOfDetail> levels) {
    constexpr float worthwhileShare = 0.8f;
    int triangles = node.mesh ? node.mesh->TriangleCount() : 0;
    for (const LevelOfDetail& level : levels) {
        // This also keeps a node without a mesh from being dereferenced below, and ends the levels
        // once one has come out empty.
        if (triangles == 0)
            break;
        MeshData coarse = Inflated(Simplified(*node.mesh, level.error), -level.sink);
        // Compared with the last level kept: after 1000 triangles, 850 are skipped and 700 kept,
        // and the next level may then have 560 at most.
        if (coarse.TriangleCount() > triangles * worthwhileShare)
            continue;
        triangles = coarse.TriangleCount();
        node.AddCoarser(level.distance, std::move(coarse));
    }
    for (ModelNode& child : node.children)
        AddCoarserLevels(child, levels);
}

} // namespace bake
