#pragma once

#include "engine/math/geometry.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Triangles in memory: plain data, usable on any thread. Each list of attributes is either empty or as long as
/// `positions`. The triangle (P1, P2, P3) faces along (P2 - P1) x (P3 - P1): clockwise as seen from outside.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs; ///< (0, 0) is the bottom left corner of a picture
    std::vector<Vec2> uvs2;
    std::vector<Vec4> colors;        ///< tint times baked occlusion, as linear light from 0 to 1; absent means white
    std::vector<uint32_t> triangles; ///< three indices each

    int VertexCount() const { return static_cast<int>(positions.size()); }
    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
    bool IsEmpty() const { return triangles.empty(); }
    /// Whether the lists agree in length and every index names a vertex.
    bool IsValid() const;
    Bounds ComputeBounds() const;

    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { triangles.insert(triangles.end(), {a, b, c}); }
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        triangles.insert(triangles.end(), {a, b, c, a, c, d});
    }

    /// An attribute that only one of the two has is filled in for the other.
    void Append(const MeshData& other);
    void Append(MeshData other, const Mat4& matrix);
    /// A mirroring matrix also reverses the triangles, so they still face outward.
    void Transform(const Mat4& matrix);
    /// Turns the surface inside out.
    void Flip();
    /// Smooth across shared vertices, weighted by area.
    void RecalculateNormals();

    bool operator==(const MeshData&) const = default;
};

} // namespace engine
