#pragma once

#include "engine/math/math.h"
#include "engine/render/gl/handle.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace engine::gl {

/// A linked pair of GLSL ES 3.00 shaders. The version line and high default precision are put before each source.
class Program {
public:
    /// Throws with the compiler's words.
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;
    uint32_t Name() const { return handle.Name(); }

    // For the program in use. A name that the shaders do not use is ignored.
    void Set(std::string_view uniform, int value) const;
    void Set(std::string_view uniform, float value) const;
    void Set(std::string_view uniform, Vec2 value) const;
    void Set(std::string_view uniform, Vec3 value) const;
    void Set(std::string_view uniform, Vec4 value) const;
    void Set(std::string_view uniform, std::span<const Vec4> values) const;
    void Set(std::string_view uniform, const Mat3& value) const;
    void Set(std::string_view uniform, const Mat4& value) const;

private:
    int Locate(std::string_view uniform) const;

    Handle handle{Kind::Program};
    mutable std::map<std::string, int, std::less<>> locations;
};

} // namespace engine::gl
