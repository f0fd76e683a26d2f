#pragma once

#include <cstdint>
#include <utility>

/// Owners of OpenGL objects, for `engine/render` alone. They are made on the main thread while a `Renderer` exists.
namespace engine::gl {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

/// Owns one OpenGL name. It may outlive the context it was made in, and then tests false and frees nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(Kind kind);
    Handle(Handle&& other) noexcept { *this = std::move(other); }
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    explicit operator bool() const { return name != 0 && context == currentContext; }
    uint32_t Name() const { return name; }

    /// The context is about to go, and every object with it.
    static void ForgetAll() { ++currentContext; }

private:
    static inline int currentContext = 0;

    Kind kind = Kind::Buffer;
    uint32_t name = 0;
    int context = 0;
};

} // namespace engine::gl
