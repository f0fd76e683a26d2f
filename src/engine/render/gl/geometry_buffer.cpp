/*
 * Holds a vertex array with its vertex and index buffers, and draws triangles from them. The
 * constructor records the layout once, UploadBytes() refills the same buffers, and Draw() needs
 * only the vertex array bound, since that remembers both the layout and the index buffer.
 */
#include "engine/render/gl/geometry_buffer.h"

#include "engine/render/renderer.h"

#include <epoxy/gl.h>

namespace engine::gl {

GeometryBuffer::GeometryBuffer(size_t vertexSize, std::initializer_list<Attribute> attributes, Use use) : use(use) {
    // Indexed by Attribute::Type, so the order must match that enum.
    constexpr GLenum types[] = {GL_FLOAT, GL_UNSIGNED_BYTE, GL_UNSIGNED_SHORT};

    glBindVertexArray(array.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    for (GLuint location = 0; const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // This ties the attribute to the vertex buffer bound now. Integer types are normalised, so
        // a byte of 255 reaches the shader as 1.0, while floats pass unchanged.
        glVertexAttribPointer(location++, attribute.components, types[attribute.type],
                              attribute.type != Attribute::Float, static_cast<GLsizei>(vertexSize),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void GeometryBuffer::UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> triangles) {
    const GLenum usage = use == Use::Kept ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    // Binding the vertex array brings its index buffer along. The GL_ARRAY_BUFFER binding is not
    // part of it and is set separately; without this line the indices would go into another
    // array's buffer.
    glBindVertexArray(array.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size_bytes()), triangles.data(), usage);
}

void GeometryBuffer::Bind() const {
    glBindVertexArray(array.Name());
}

void GeometryBuffer::Draw(int firstIndex, int indexCount, int instances) const {
    Bind();
    // OpenGL wants the start in bytes: a first index of 6 becomes 24.
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)), instances);
    // Counts triangles over all instances: 36 indices drawn 10 times make 120.
    Renderer::Get().CountDraw(indexCount / 3 * instances);
}

} // namespace engine::gl
