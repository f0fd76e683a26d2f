#pragma once

#include "engine/assets/mesh_data.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

namespace gl {
class GeometryBuffer;
}

/// Triangles to draw, shared by the renderers that show them. They stay readable, and reach the graphics device
/// when first drawn. A copy is cheap, and a change to it leaves the original alone.
class Mesh {
public:
    Mesh() : Mesh(MeshData()) {}
    /// Throws for data that is not valid.
    explicit Mesh(MeshData data);
    explicit Mesh(std::shared_ptr<const MeshData> data);

    /// A square of one metre around the origin that faces -Z, and so a camera that looks along +Z.
    static const std::shared_ptr<Mesh>& Quad();

    const MeshData& Data() const { return *data; }
    const Bounds& LocalBounds() const { return bounds; }
    void SetData(MeshData newData);
    /// Changes a copy of the data, which then replaces it.
    void Edit(const std::function<void(MeshData&)>& change);

    /// Gives the place in `triangles` of each triangle that may touch the box, and of some that are only near it.
    void VisitTrianglesNear(const Bounds& box, const std::function<void(size_t firstIndex)>& visit) const;
    const gl::GeometryBuffer& Buffer() const;

    std::string name;

private:
    void Adopt(std::shared_ptr<const MeshData> newData);

    std::shared_ptr<const MeshData> data;
    Bounds bounds;
    mutable std::vector<Bounds> runBounds; ///< around each run of consecutive triangles
    mutable std::shared_ptr<gl::GeometryBuffer> buffer;
    mutable bool uploaded = false;
};

} // namespace engine
