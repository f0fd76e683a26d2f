/*
 * Gives render passes a known starting state and a way to cover the viewport without vertex
 * buffers.
 */
#include "engine/render/gl/state.h"

#include "engine/render/renderer.h"

#include <epoxy/gl.h>

namespace engine::gl {

void ResetState() {
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_BLEND, GL_POLYGON_OFFSET_FILL})
        glDisable(capability);
    // Clearing the depth buffer obeys this mask too, so leaving it off would make a later clear do
    // nothing.
    glDepthMask(GL_TRUE);
}

void DrawFullScreen() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Renderer::Get().CountDraw(1);
}

} // namespace engine::gl
