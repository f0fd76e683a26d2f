#pragma once

#include "engine/render/renderer.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// The game's window and its OpenGL ES 3 context, which is current while this exists.
class Window final : public Display {
public:
    struct Settings {
        std::string title;
        IVec2 size{1280, 720};
        bool offscreen = false; ///< needs no display and shows nothing, but can still be drawn to
    };

    /// Throws an `Error` of one line when there is no display or no OpenGL ES 3.
    explicit Window(const Settings& settings);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    IVec2 PixelSize() const override;
    void SetVerticalSync(bool enabled) override;
    void Present() override;
    bool IsOffscreen() const override;

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    void* context = nullptr;
};

} // namespace engine
