/*
 * Keeps triangle data in memory and derives from it what drawing and searching need. New data
 * passes through one place that checks it, replaces the old and marks the derived parts as stale;
 * the boxes for searching and the buffer for drawing are then rebuilt at their next use. Copies
 * share the data, and a buffer that was already made, until one of them changes.
 */
#include "engine/render/mesh.h"

#include "engine/base/errors.h"
#include "engine/render/gl/geometry_buffer.h"

namespace engine {
namespace {

// A run is 24 triangles. The number must stay a multiple of three, or a triangle would be split
// between two runs.
constexpr size_t indicesInRun = 3 * 24;

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    glm::u16vec4 color;
};

// Missing colours become white, missing normals point up and missing uvs are zero. Clamping keeps
// the scaled colour within 16 bits: 0.5 becomes 32767 and 1 becomes 65535.
std::vector<Vertex> Interleave(const MeshData& data) {
    std::vector<Vertex> vertices(data.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vec4 color = data.colors.empty() ? Vec4(1) : glm::clamp(data.colors[i], 0.0f, 1.0f);
        vertices[i] = {data.positions[i], data.normals.empty() ? axis::up : data.normals[i],
                       data.uvs.empty() ? Vec2(0) : data.uvs[i], color * 65535.0f};
    }
    return vertices;
}

gl::GeometryBuffer NewBuffer() {
    using gl::Attribute;
    return {sizeof(Vertex),
            {{3, Attribute::Float, offsetof(Vertex, position)},
             {3, Attribute::Float, offsetof(Vertex, normal)},
             {2, Attribute::Float, offsetof(Vertex, uv)},
             {4, Attribute::UnitShort, offsetof(Vertex, color)}}};
}

} // namespace

Mesh::Mesh(MeshData data) {
    SetData(std::move(data));
}

Mesh::Mesh(std::shared_ptr<const MeshData> data) {
    Adopt(std::move(data));
}

const std::shared_ptr<Mesh>& Mesh::Quad() {
    static const auto quad = std::make_shared<Mesh>(
        MeshData{.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
                 .normals = std::vector(4, axis::back),
                 .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                 .triangles = {0, 1, 2, 0, 2, 3}});
    return quad;
}

void Mesh::SetData(MeshData newData) {
    Adopt(std::make_shared<MeshData>(std::move(newData)));
}

void Mesh::Edit(const std::function<void(MeshData&)>& change) {
    MeshData changed = *data;
    change(changed);
    SetData(std::move(changed));
}

void Mesh::Adopt(std::shared_ptr<const MeshData> newData) {
    // Checked before any member changes, so that a throw leaves the old data in use.
    if (!newData->IsValid())
        throw Error("The mesh {} is not valid", name);
    data = std::move(newData);
    bounds = data->ComputeBounds();
    runBounds.clear();
    uploaded = false;
}

void Mesh::VisitTrianglesNear(const Bounds& box, const std::function<void(size_t)>& visit) const {
    const size_t indexCount = data->triangles.size();
    if (runBounds.empty()) {
        // Rounds up for a last, shorter run: 100 triangles are 300 indices, so (300 + 71) / 72
        // gives 5 runs, the last with 12 indices.
        runBounds.resize((indexCount + indicesInRun - 1) / indicesInRun);
        for (size_t i = 0; i < indexCount; ++i)
            runBounds[i / indicesInRun].Encapsulate(data->positions[data->triangles[i]]);
    }
    for (size_t run = 0; run < runBounds.size(); ++run)
        if (runBounds[run].Intersects(box))
            for (size_t i = run * indicesInRun; i < std::min((run + 1) * indicesInRun, indexCount); i += 3)
                visit(i);
}

const gl::GeometryBuffer& Mesh::Buffer() const {
    const bool usable = buffer && *buffer;
    if (usable && uploaded)
        return *buffer;
    if (!usable || buffer.use_count() > 1) // a copy of this mesh may still be drawing the old data from it
        buffer = std::make_shared<gl::GeometryBuffer>(NewBuffer());
    buffer->Upload(Interleave(*data), data->triangles);
    uploaded = true;
    return *buffer;
}

} // namespace engine
