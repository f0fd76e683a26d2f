/*
 * Keeps an OpenGL framebuffer together with the attachments that its settings ask for. Bind()
 * builds them when needed and directs drawing there; Attach() picks a renderbuffer for
 * multisampled contents and a texture otherwise. Multisampled contents have to go through
 * ResolveInto() into a plain buffer before BindColor() or BindDepth() can offer them to a shader.
 */
#include "engine/render/gl/frame_buffer.h"

#include <epoxy/gl.h>

namespace engine::gl {
namespace {

/// Nothing samples from this unit, so making a texture disturbs none that is bound for use.
constexpr int spareUnit = 7;

void BindTexture(int unit, const Handle& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
}

} // namespace

void FrameBuffer::Bind(const Settings& wanted) {
    // The handle also tests false after its context has gone, so the buffer is then rebuilt even
    // with equal settings.
    if (!framebuffer || wanted != settings) {
        // Attach() reads the stored settings and attaches to whichever framebuffer is bound, so
        // both must be in place before it runs.
        settings = wanted;
        framebuffer = Handle(Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
        color = settings.contents == Contents::ShadowDepth ? Handle() : Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8);
        depth = settings.contents == Contents::Color ? Handle() : Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, settings.size.x, settings.size.y);
}

void FrameBuffer::ResolveInto(FrameBuffer& plain, bool withDepth) const {
    const IVec2 size = settings.size;
    // This binds `plain` for reading as well as drawing, so the source has to be set after it.
    // Reading stays on this buffer when the method returns.
    plain.Bind({size, Contents::ColorAndDepth});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    // Both rectangles are equal, and depth can only be copied with GL_NEAREST and between equal
    // formats, which Attach() ensures.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y,
                      GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0), GL_NEAREST);
}

void FrameBuffer::BindColor(int unit) const {
    BindTexture(unit, color);
}

void FrameBuffer::BindDepth(int unit) const {
    BindTexture(unit, depth);
}

Handle FrameBuffer::Attach(uint32_t attachment, uint32_t format) const {
    const IVec2 size = settings.size;
    if (settings.samples > 1) {
        GLint mostSamples = 1;
        glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
        Handle storage(Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, storage.Name());
        // The count is cut to what the device offers: 8 wanted where 4 is the most gives 4. The
        // settings keep the 8, so the next Bind() with 8 finds them equal and does not rebuild.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(settings.samples, mostSamples), format, size.x,
                                         size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Name());
        return storage;
    }

    const bool compares = settings.contents == Contents::ShadowDepth;
    // With comparison on, linear filtering blends the results of the comparisons, which softens
    // shadow edges. Plain depth needs GL_NEAREST, as OpenGL ES does not filter it linearly.
    const GLint filter = attachment == GL_COLOR_ATTACHMENT0 || compares ? GL_LINEAR : GL_NEAREST;
    Handle texture(Kind::Texture);
    BindTexture(spareUnit, texture);
    // This storage cannot be resized, which is why a new size takes a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, compares ? GL_COMPARE_REF_TO_TEXTURE : GL_NONE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Name(), 0);
    return texture;
}

} // namespace engine::gl
