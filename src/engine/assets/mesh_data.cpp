/*
 * Joins, moves and re-lights triangle meshes while keeping every attribute list either empty or as
 * long as the positions. Appending with a matrix transforms a copy first and then joins it like
 * any other mesh. Operations that turn a surface over change the corner order and the normals
 * together, because the two must agree on which side is outside.
 */
#include "engine/assets/mesh_data.h"

namespace engine {
namespace {

// Pads whichever side lacks the attribute. Four vertices without colours joined by three coloured
// ones give four defaults, then the three; the last resize covers the opposite case. If neither
// side has it, the list stays empty.
template <class T>
void AppendAttribute(std::vector<T>& values, size_t count, const std::vector<T>& added, size_t addedCount, T absent) {
    if (values.empty() && added.empty())
        return;
    values.resize(count, absent);
    values.insert(values.end(), added.begin(), added.end());
    values.resize(count + addedCount, absent);
}

// Swapping two corners negates the cross product and so the facing.
void Reverse(std::vector<uint32_t>& triangles) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
        std::swap(triangles[i + 1], triangles[i + 2]);
}

/// Unlike `Normalized` it keeps the direction of the tiny cross product of a tiny triangle.
Vec3 Direction(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : axis::up;
}

} // namespace

bool MeshData::IsValid() const {
    const auto fits = [&](const auto& values) { return values.empty() || values.size() == positions.size(); };
    return fits(normals) && fits(uvs) && fits(uvs2) && fits(colors) && triangles.size() % 3 == 0 &&
           std::ranges::all_of(triangles, [&](uint32_t index) { return index < positions.size(); });
}

Bounds MeshData::ComputeBounds() const {
    Bounds bounds;
    for (const Vec3 position : positions)
        bounds.Encapsulate(position);
    return bounds;
}

void MeshData::Append(const MeshData& other) {
    // A copy is needed because a vector cannot insert its own range, and the index loop would grow
    // the list it walks.
    if (&other == this)
        return Append(MeshData(other));

    const size_t count = positions.size();
    const size_t added = other.positions.size();
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    AppendAttribute(normals, count, other.normals, added, axis::up);
    AppendAttribute(uvs, count, other.uvs, added, Vec2(0));
    AppendAttribute(uvs2, count, other.uvs2, added, Vec2(0));
    AppendAttribute(colors, count, other.colors, added, Vec4(1));
    // The added indices count from 0 in their own mesh, so with 4 vertices already here, index 0
    // becomes 4.
    for (const uint32_t index : other.triangles)
        triangles.push_back(static_cast<uint32_t>(count + index));
}

void MeshData::Append(MeshData other, const Mat4& matrix) {
    other.Transform(matrix);
    Append(other);
}

void MeshData::Transform(const Mat4& matrix) {
    for (Vec3& position : positions)
        position = TransformPoint(matrix, position);

    // The cofactors turn normals as the inverse transpose would, and also exist for a matrix that flattens.
    const Mat3 m(matrix);
    const float determinant = glm::determinant(m);
    // Cofactors are the inverse transpose times the determinant, so a negative determinant leaves
    // them pointing backwards until the sign is applied. Mirroring x gives diag(1, -1, -1), which
    // times -1 is diag(-1, 1, 1).
    const Mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    for (Vec3& normal : normals)
        normal = Direction(cofactors * normal * Sign(determinant));
    if (determinant < 0)
        Reverse(triangles);
}

void MeshData::Flip() {
    Reverse(triangles);
    for (Vec3& normal : normals)
        normal = -normal;
}

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 first = positions[triangles[i]];
        // Left at full length, which is twice the triangle's area, so that larger triangles weigh
        // more in the sum.
        const Vec3 facing = glm::cross(positions[triangles[i + 1]] - first, positions[triangles[i + 2]] - first);
        for (size_t corner = 0; corner < 3; ++corner)
            normals[triangles[i + corner]] += facing;
    }
    // A vertex that no triangle uses still has a zero sum here and gets the up axis.
    std::ranges::transform(normals, normals.begin(), Direction);
}

} // namespace engine
