/*
 * Runs a frame: orders the cameras, draws each through the pipeline, lays the overlay on top and
 * presents the result. Cameras with a target go first, then those of the world. Overlay and
 * stacked cameras are put aside in `waitingOverlays`, so that `DrawOverlayCameras` can draw them
 * in portions by order. `Capture` goes through the same `Draw` but reads the picture back instead
 * of presenting it.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/gl/read_back.h"
#include "engine/render/gl/state.h"
#include "engine/render/pipeline/pipeline.h"
#include "engine/render/texture.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

/// Those with a target come first, because the others may show it.
std::vector<Camera*> CamerasInOrder() {
    std::vector<Camera*> cameras(Camera::All().begin(), Camera::All().end());
    std::ranges::sort(cameras, {}, [](const Camera* camera) {
        // False sorts before true, so cameras with a target lead. The instance id settles ties,
        // which keeps the order the same from frame to frame.
        return std::tuple(!camera->target, camera->order, camera->InstanceId());
    });
    return cameras;
}

bool IsStacked(Camera* camera) {
    return std::ranges::any_of(Camera::All(),
                               [&](const Camera* base) { return std::ranges::count(base->stack, Ref(camera)) > 0; });
}

bool FillsWindow(const Camera* camera) {
    return camera->role == Camera::Role::World && !camera->target && camera->viewport == Rect{{0, 0}, {1, 1}};
}

} // namespace

Renderer::Renderer(Display& display) : display(display), pipeline(std::make_unique<Pipeline>(quality)) {}

Renderer::Device Renderer::GraphicsDevice() const {
    const auto name = [](GLenum which) {
        const auto* text = reinterpret_cast<const char*>(glGetString(which));
        return std::string(text ? text : "Unknown");
    };
    return {.name = name(GL_RENDERER), .vendor = name(GL_VENDOR)};
}

Renderer::~Renderer() {
    // The pipeline goes first, so that its handles are gone when `ForgetAll` runs.
    pipeline.reset();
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

void Renderer::DrawOverlayCameras(int upToOrder) {
    // With orders 1 and 5 waiting, a call with 3 draws the first and keeps the second. Cameras
    // destroyed in the meantime are dropped undrawn.
    std::erase_if(waitingOverlays, [&](const Ref<Camera>& camera) {
        if (camera && camera->order > upToOrder)
            return false;
        if (camera)
            DrawCamera(*camera, nullptr);
        return true;
    });
    BindScreen();
}

void Renderer::DrawCamera(const Camera& camera, const Texture* target) {
    pipeline->Draw(camera, target, backdropBlurs > 0);
}

void Renderer::CountDraw(int triangles) {
    ++stats.draws;
    stats.triangles += triangles;
}

void Renderer::RunFrame() {
    stats = {};
    if (!drawing)
        return;
    Texture::levelsLeftOut = quality.textureDetail;
    // The display is told only when the setting differs from the last one applied.
    if (std::exchange(synchronised, quality.verticalSync) != quality.verticalSync)
        display.SetVerticalSync(quality.verticalSync);

    const auto start = std::chrono::steady_clock::now();
    Draw();
    display.Present();
    // With nothing to show them on, a driver would queue frames without end, and their time would go uncounted.
    if (display.IsOffscreen())
        glFinish();
    stats.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Renderer::Draw() {
    stats = {};
    waitingOverlays.clear();

    const std::vector<Camera*> cameras = CamerasInOrder();
    // A camera that fills the window covers every pixel, so clearing is needed only without one.
    if (std::ranges::none_of(cameras, FillsWindow)) {
        BindScreen();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (auto next = cameras.begin(); next != cameras.end();) {
        // `next` has already moved on, so the check below looks only at later cameras. A world
        // camera is skipped if one of them would paint over the whole window.
        Camera* camera = *next++;
        if (camera->target)
            DrawCamera(*camera, camera->target.get());
        else if (camera->role == Camera::Role::World && std::none_of(next, cameras.end(), FillsWindow))
            DrawCamera(*camera, nullptr);
        else if (camera->role == Camera::Role::Overlay || (camera->role == Camera::Role::Stacked && IsStacked(camera)))
            waitingOverlays.emplace_back(camera);
    }

    BindScreen();
    if (drawOverlay)
        drawOverlay();
    // No order is above this limit, so whatever is still waiting gets drawn now.
    DrawOverlayCameras(std::numeric_limits<int>::max());
}

void Renderer::BindScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, ScreenSize().x, ScreenSize().y);
    gl::ResetState();
}

} // namespace engine
