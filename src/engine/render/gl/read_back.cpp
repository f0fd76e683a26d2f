/*
 * Copies a framebuffer's pixels into an image, flipped because OpenGL delivers the bottom row
 * first.
 */
#include "engine/render/gl/read_back.h"

#include <epoxy/gl.h>

namespace engine::gl {

Image ReadBack(IVec2 size) {
    Image image(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    return image.UpsideDown();
}

} // namespace engine::gl
