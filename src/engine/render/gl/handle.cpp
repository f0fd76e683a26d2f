/*
 * Creates and deletes OpenGL names by kind. Each handle notes the number of the context it was
 * made in, and ForgetAll() raises the current number, which disowns the older handles at once.
 */
#include "engine/render/gl/handle.h"

#include <epoxy/gl.h>

namespace engine::gl {

Handle::Handle(Kind kind) : kind(kind), context(currentContext) {
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
    }
}

// After the swap `other` holds the former object and frees it when destroyed. The move constructor
// starts from an empty handle, so there `other` ends up empty.
Handle& Handle::operator=(Handle&& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    std::swap(context, other.context);
    return *this;
}

Handle::~Handle() {
    // A name from a lost context must not be deleted, as a newer context may have given the same
    // number to another object.
    if (!*this)
        return;
    switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case Kind::Texture: glDeleteTextures(1, &name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case Kind::Program: glDeleteProgram(name); break;
    }
}

} // namespace engine::gl
