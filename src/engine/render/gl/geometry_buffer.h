#pragma once

#include "engine/render/gl/handle.h"

#include <cstddef>
#include <initializer_list>
#include <span>

namespace engine::gl {

/// One input of a vertex shader. Its location is its place in the list that it is given in.
struct Attribute {
    enum Type { Float, UnitByte, UnitShort };

    int components = 0;
    Type type = Float;
    size_t offset = 0;
};

/// Interleaved vertices and their triangles, on the graphics device.
class GeometryBuffer {
public:
    enum class Use { Kept, Streamed };

    GeometryBuffer(size_t vertexSize, std::initializer_list<Attribute> attributes, Use use = Use::Kept);

    /// False once the context has gone.
    explicit operator bool() const { return static_cast<bool>(array); }

    /// Replaces the contents. `vertices` is any contiguous range.
    template <class Vertices>
    void Upload(const Vertices& vertices, std::span<const uint32_t> triangles) {
        UploadBytes(std::as_bytes(std::span(vertices)), triangles);
    }
    void Bind() const;
    /// With the program in use; counted in the frame's statistics.
    void Draw(int firstIndex, int indexCount, int instances = 1) const;

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> triangles);

    Handle array{Kind::VertexArray};
    Handle vertexBuffer{Kind::Buffer};
    Handle indexBuffer{Kind::Buffer};
    Use use;
};

} // namespace engine::gl
