#pragma once

#include "engine/render/gl/frame_buffer.h"
#include "engine/render/shaders/shader_library.h"

#include <array>

namespace engine {

/// What lies all around a point, as a mirror shows it and as ever rougher surfaces do.
class ReflectionMap {
public:
    /// Makes the mirror's picture what is drawn into; `Roughen` must follow.
    void BindAsTarget(int side);
    void Roughen(ShaderLibrary& shaders);

    void Bind(Unit unit, float smoothness) const;

private:
    std::array<gl::FrameBuffer, 6> levels;
};

} // namespace engine
