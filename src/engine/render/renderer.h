#pragma once

#include "engine/assets/image.h"
#include "engine/async/main_loop.h"
#include "engine/base/ref.h"
#include "engine/base/singleton.h"
#include "engine/render/quality.h"

#include <functional>

namespace engine {

class Camera;
class Pipeline;
class Texture;

/// What the renderer draws on: something with an OpenGL ES 3 context that is current.
class Display {
public:
    virtual IVec2 PixelSize() const = 0;
    virtual void SetVerticalSync(bool enabled) = 0;
    /// Shows what has been drawn.
    virtual void Present() = 0;
    virtual bool IsOffscreen() const = 0;

protected:
    ~Display() = default;
};

/// Draws every camera and then the screens, at the end of each frame.
class Renderer : public Singleton<Renderer> {
public:
    /// As its driver names it.
    struct Device {
        std::string name;
        std::string vendor;
    };

    struct Stats {
        int draws = 0;
        int triangles = 0;
        double seconds = 0; ///< of the wall clock, spent drawing and presenting
    };

    explicit Renderer(Display& display);
    ~Renderer();

    IVec2 ScreenSize() const { return display.PixelSize(); }
    Device GraphicsDevice() const;
    /// Of the latest frame or capture; all zero for a frame that was not drawn.
    const Stats& FrameStats() const { return stats; }
    /// Draws the screen as things stand now, also while `drawing` is off.
    Image Capture();

    /// While off, frames draw nothing; what cameras see is still known.
    bool drawing = true;
    Quality quality;
    /// While above 0, the world is drawn blurred, as a backdrop for the screens over it.
    int backdropBlurs = 0;

    /// Draws the screens over the world. It is called with the window bound whole, and with depth test, culling,
    /// scissor and blending off; it may leave any state behind.
    std::function<void()> drawOverlay;
    /// For `drawOverlay`: draws, over what is there so far, the overlay cameras up to that order which have not yet
    /// been drawn this frame, and resets the state as above. Those that are left over are drawn last.
    void DrawOverlayCameras(int upToOrder);

    /// Draws one camera now, into `target` or else the window.
    void DrawCamera(const Camera& camera, const Texture* target);
    void CountDraw(int triangles);

private:
    void RunFrame();
    void Draw();
    void BindScreen();

    Display& display;
    std::unique_ptr<Pipeline> pipeline;
    std::vector<Ref<Camera>> waitingOverlays; ///< in order
    std::optional<bool> synchronised;
    Stats stats;
    PhaseHook presenting{Phase::Present, [this] { RunFrame(); }};
};

} // namespace engine
