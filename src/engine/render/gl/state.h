#pragma once

namespace engine::gl {

/// Depth test, culling, scissor, blending and polygon offset off; depth writes on.
void ResetState();
/// Covers the viewport, with a program that makes its three corners from `gl_VertexID`.
void DrawFullScreen();

} // namespace engine::gl
