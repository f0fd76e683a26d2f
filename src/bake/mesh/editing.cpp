/*
 * Changes meshes by value: moving and bending them, tinting, computing normals and texture
 * coordinates, and joining vertices. Work that needs separate values per triangle, in Smoothed and
 * BoxMapped, first takes the mesh apart with Unwelded and puts it together again with Welded. Both
 * go through CopyVertex, which carries along whatever attributes the source has. The attribute
 * lists run parallel, and an empty one means that the mesh lacks that attribute.
 */
#include "bake/mesh/editing.h"

#include <meshoptimizer.h>

#include <map>

namespace bake {
namespace {

constexpr float samePlace = 2e-5f; ///< metres

MeshData Transformed(MeshData mesh, const Mat4& matrix) {
    mesh.Transform(matrix);
    return mesh;
}

/// Calls `visit` with each list of attributes, as a pointer to the member.
void ForEachAttribute(auto visit) {
    // An attribute that is not listed here would be lost by CopyVertex and ignored by Welded when
    // it compares vertices.
    visit(&MeshData::positions);
    visit(&MeshData::normals);
    visit(&MeshData::uvs);
    visit(&MeshData::uvs2);
    visit(&MeshData::colors);
}

Vec3 Facing(const MeshData& mesh, size_t firstCorner) {
    const auto at = [&](size_t corner) { return mesh.positions[mesh.triangles[firstCorner + corner]]; };
    // Perpendicular to the face on the side given by its winding, and twice as long as the
    // triangle's area.
    return glm::cross(at(1) - at(0), at(2) - at(0));
}

/// Gives every corner of every triangle a vertex of its own, and leaves out triangles without area.
MeshData Unwelded(const MeshData& mesh) {
    // Afterwards triangle n has exactly the vertices 3n to 3n + 2. Callers count on this when they
    // find a triangle's first corner as corner - corner % 3.
    MeshData loose;
    for (size_t first = 0; first < mesh.triangles.size(); first += 3)
        if (glm::length(Facing(mesh, first)) > 1e-8f)
            for (size_t corner = first; corner < first + 3; ++corner)
                loose.triangles.push_back(CopyVertex(mesh, mesh.triangles[corner], loose));
    return loose;
}

} // namespace

MeshData Moved(MeshData mesh, Vec3 by) {
    for (Vec3& position : mesh.positions)
        position += by;
    return mesh;
}

MeshData Turned(MeshData mesh, Vec3 eulerDegrees) {
    return Placed(std::move(mesh), {}, FromEuler(eulerDegrees));
}

MeshData Scaled(MeshData mesh, Vec3 by) {
    return Transformed(std::move(mesh), Compose({}, {}, by));
}

MeshData Placed(MeshData mesh, Vec3 position, Quat rotation) {
    return Transformed(std::move(mesh), Compose(position, rotation));
}

MeshData Flipped(MeshData mesh) {
    mesh.Flip();
    return mesh;
}

MeshData Inflated(MeshData mesh, float by) {
    // A mesh without normals comes back unchanged, and a negative distance shrinks it.
    for (size_t i = 0; i < mesh.normals.size(); ++i)
        mesh.positions[i] += mesh.normals[i] * by;
    return mesh;
}

MeshData Mirrored(MeshData mesh) {
    return Scaled(std::move(mesh), {-1, 1, 1});
}

MeshData Symmetric(MeshData half) {
    constexpr float steepestSeam = 0.5f; // a normal that leans more belongs to a ridge or to an end face
    for (size_t i = 0; i < half.normals.size(); ++i) {
        Vec3& normal = half.normals[i];
        // A normal without an x part is its own mirror image, so both halves agree on the seam.
        // For example (0.3, 0.95, 0) becomes (0, 1, 0), while (0.9, 0.44, 0) stays and keeps its
        // ridge.
        if (std::abs(half.positions[i].x) < samePlace && std::abs(normal.x) < steepestSeam)
            normal = glm::normalize(Vec3(0, normal.y, normal.z));
    }
    half.Append(Mirrored(half));
    return half;
}

MeshData Radial(const MeshData& mesh, int count, Vec3 around) {
    MeshData all;
    // A count of 4 gives turns of 0, 90, 180 and 270 degrees; the full turn is left out, as it
    // would repeat the first copy.
    for (int i = 0; i < count; ++i)
        all.Append(Placed(mesh, {}, AngleAxis(360.0f * i / count, around)));
    return all;
}

MeshData Merged(std::initializer_list<MeshData> meshes) {
    MeshData all;
    for (const MeshData& mesh : meshes)
        all.Append(mesh);
    return all;
}

MeshData Deformed(MeshData mesh, const std::function<Vec3(Vec3)>& move) {
    constexpr float step = 0.004f;
    // Normals go first, since they need the places from before the move.
    for (size_t i = 0; i < mesh.normals.size(); ++i) {
        const Vec3 place = mesh.positions[i];
        // Measures how `move` stretches a short line through the place. The cross product of two
        // such lines in the surface is the new normal: if x is doubled, (0.71, 0.71, 0) becomes
        // (0.45, 0.89, 0), where moving the normal like a point would lean it the wrong way.
        const auto stretch = [&](Vec3 along) { return move(place + along * step) - move(place - along * step); };
        const Quat frame = LookRotation(mesh.normals[i]);
        const Vec3 facing = glm::cross(stretch(frame * axis::right), stretch(frame * axis::up));
        // Where the function flattens the surface to a line or a point there is no facing to
        // normalise, so the old normal stays.
        if (facing != Vec3(0))
            mesh.normals[i] = glm::normalize(facing);
    }
    std::ranges::transform(mesh.positions, mesh.positions.begin(), move);
    return mesh;
}

MeshData Tinted(MeshData mesh, Color tint) {
    // A mesh without colours counts as white, so the tint comes out as it is.
    mesh.colors.resize(mesh.positions.size(), Vec4(1));
    const Vec4 light = tint.ToLinear();
    for (Vec4& color : mesh.colors)
        color *= light;
    return mesh;
}

MeshData Smoothed(const MeshData& mesh, float creaseDegrees) {
    MeshData loose = Unwelded(mesh);
    const size_t count = loose.positions.size();

    // A face counts by its angle at the corner, so that the result does not depend on how quads were split.
    std::vector<Vec3> facings(count);
    std::vector<float> weights(count);
    std::map<std::array<long, 3>, std::vector<size_t>> cornersByPlace;
    for (size_t corner = 0; corner < count; ++corner) {
        const size_t first = corner - corner % 3;
        const Vec3 place = loose.positions[corner];
        // Wraps within the triangle: for corner 7, whose triangle starts at 6, the edges lead to 8
        // and 6.
        const auto edge = [&](size_t on) { return glm::normalize(loose.positions[first + (corner + on) % 3] - place); };
        facings[corner] = glm::normalize(Facing(loose, first));
        // The clamp keeps rounding from pushing the cosine out of acos's range, and the small
        // extra lets a needle's corner of almost no angle still count.
        weights[corner] = std::acos(Clamp(glm::dot(edge(1), edge(2)), -1, 1)) + 1e-3f;
        // Places are compared as whole numbers of cells, so corners that differ by tiny rounding
        // errors can still share a key.
        const Vec3 cell = place / samePlace;
        cornersByPlace[{std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)}].push_back(corner);
    }

    // A larger cosine means a smaller angle: for 60 degrees, faces count together when their dot
    // product is at least 0.5.
    const float leastAlike = std::cos(Radians(creaseDegrees));
    loose.normals.resize(count);
    for (const auto& [place, corners] : cornersByPlace)
        for (const size_t corner : corners) {
            Vec3 sum;
            // Each corner sums for itself, so corners at one place get different normals across a
            // crease. Its own face counts regardless of rounding, and stands in alone if the sum
            // cancels out.
            for (const size_t other : corners)
                if (other == corner || glm::dot(facings[corner], facings[other]) >= leastAlike)
                    sum += facings[other] * weights[other];
            loose.normals[corner] = sum == Vec3(0) ? facings[corner] : glm::normalize(sum);
        }
    return Welded(loose);
}

MeshData Welded(const MeshData& mesh) {
    if (mesh.IsEmpty())
        return {};
    std::vector<meshopt_Stream> streams;
    // Only lists that are present take part, and vertices must match in all of them bit for bit.
    ForEachAttribute([&](auto list) {
        if (const auto& values = mesh.*list; !values.empty())
            streams.push_back({values.data(), sizeof(values[0]), sizeof(values[0])});
    });
    std::vector<uint32_t> remap(mesh.positions.size());
    meshopt_generateVertexRemapMulti(remap.data(), mesh.triangles.data(), mesh.triangles.size(), remap.size(),
                                     streams.data(), streams.size());

    // The new numbers are given in the order of first use.
    MeshData welded;
    for (const uint32_t index : mesh.triangles) {
        // A number equal to the count so far has not been seen yet. Indices 5, 7, 5 with numbers
        // 0, 1, 0 copy vertex 5, then 7, then nothing.
        if (remap[index] == welded.positions.size())
            CopyVertex(mesh, index, welded);
        welded.triangles.push_back(remap[index]);
    }
    return welded;
}

MeshData PlanarMapped(MeshData mesh, Vec3 origin, Vec3 u, Vec3 v) {
    mesh.uvs.clear();
    // Dividing by the squared length makes the tip of an axis 1: with u = (2, 0, 0), a point 1
    // along x gets 2 / 4 = 0.5.
    for (const Vec3 position : mesh.positions)
        mesh.uvs.emplace_back(glm::dot(position - origin, u) / LengthSquared(u),
                              glm::dot(position - origin, v) / LengthSquared(v));
    return mesh;
}

MeshData BoxMapped(const MeshData& mesh, Vec2 tile) {
    // Triangles that share a vertex may face different axes and then need different coordinates
    // there.
    MeshData loose = Unwelded(mesh);
    loose.uvs.clear();
    for (size_t corner = 0; corner < loose.positions.size(); ++corner) {
        const Vec3 facing = Facing(loose, corner - corner % 3);
        const Vec3 amount = glm::abs(facing);
        const Vec3 place = loose.positions[corner];
        // Ties go to y first and then to x, so a slope of exactly 45 degrees is mapped like a
        // floor. The signs turn the picture's direction with the side that the triangle faces.
        if (amount.y >= std::max(amount.x, amount.z))
            loose.uvs.push_back(Vec2(place.x, place.z * Sign(facing.y)) / tile);
        else if (amount.x >= amount.z)
            loose.uvs.push_back(Vec2(place.z * Sign(facing.x), place.y) / tile);
        else
            loose.uvs.push_back(Vec2(-place.x * Sign(facing.z), place.y) / tile);
    }
    return Welded(loose);
}

uint32_t CopyVertex(const MeshData& source, uint32_t index, MeshData& mesh) {
    ForEachAttribute([&](auto list) {
        // Missing attributes are not filled in, so the vertices copied into one mesh must come
        // from sources with the same attributes, or its lists stop matching.
        if (!(source.*list).empty())
            (mesh.*list).push_back((source.*list)[index]);
    });
    return static_cast<uint32_t>(mesh.positions.size() - 1);
}

} // namespace bake
