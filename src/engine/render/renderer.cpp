#include "engine/render/renderer.h"

#include "engine/render/gl/handle.h"
#include "engine/render/gl/read_back.h"

#include <epoxy/gl.h>

namespace engine {

Renderer::Renderer(Display& display) : display(display) {}

Renderer::~Renderer() {
    gl::Handle::ForgetAll();
}

Image Renderer::Capture() {
    Draw();
    BindScreen();
    Image image = gl::ReadBack(ScreenSize());
    for (Pixel& pixel : image.Pixels())
        pixel.a = 255;
    return image;
}

void Renderer::DrawOverlayCameras(int) {
    BindScreen();
}

void Renderer::CountDraw(int triangles) {
    ++stats.draws;
    stats.triangles += triangles;
}

void Renderer::RunFrame() {
    stats = {};
    if (!drawing)
        return;
    const auto start = std::chrono::steady_clock::now();
    Draw();
    display.Present();
    stats.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Renderer::Draw() {
    stats = {};
    BindScreen();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (drawOverlay)
        drawOverlay();
}

void Renderer::BindScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, ScreenSize().x, ScreenSize().y);
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_BLEND})
        glDisable(capability);
}

} // namespace engine
