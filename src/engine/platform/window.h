#pragma once

#include "engine/base/json/record.h"
#include "engine/base/system/files.h"
#include "engine/render/renderer.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

struct SDL_Window;

namespace engine {

/// A rectangle of the desktop, in its pixels, from its top left.
struct DesktopArea {
    IVec2 position{0};
    IVec2 size{0};

    bool operator==(const DesktopArea&) const = default;
};

/// Where a window stands, as it is kept between runs. Full screen covers the display that holds `area`, which is
/// where the window goes back to when it leaves full screen.
struct WindowPlace {
    DesktopArea area;
    bool maximized = false; ///< left to the window manager, which fits it to the display with its frame
    bool fullScreen = false;

    /// Where a window may open on these usable areas of the displays (the first is the main one): with nothing
    /// remembered, the whole of the main one; otherwise the remembered place, shrunk and moved as little as it takes
    /// to lie wholly on the display that holds its middle, or on the main one when none does.
    static WindowPlace Fit(const std::optional<WindowPlace>& remembered, std::span<const DesktopArea> usable);

    void Describe(Fields& fields) {
        fields("x", area.position.x);
        fields("y", area.position.y);
        fields("width", area.size.x);
        fields("height", area.size.y);
        fields("maximized", maximized);
        fields("fullScreen", fullScreen);
    }
    bool operator==(const WindowPlace&) const = default;
};

/// The game's window and its OpenGL ES 3 context, which is current while this exists.
class Window final : public Display {
public:
    struct Settings {
        std::string title;
        IVec2 size{1280, 720};  ///< of an offscreen window; one on a display opens to fit the display
        bool offscreen = false; ///< needs no display and shows nothing, but can still be drawn to
        /// Where a window on a display keeps its place between runs; empty for one that always opens afresh.
        Path placeFile;
    };

    /// Throws an `Error` of one line when there is no display or no OpenGL ES 3.
    explicit Window(const Settings& settings);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    /// Keeps its place in the place file.
    ~Window();

    /// Between full screen on its display and its place on the desktop.
    void ToggleFullScreen();
    bool IsFullScreen() const;
    /// Where it stands now, or stood before it went full screen.
    WindowPlace Place() const;
    /// Once a frame: puts the window right once a window manager has framed it.
    void Settle();

    IVec2 PixelSize() const override;
    void SetVerticalSync(bool enabled) override;
    void Present() override;
    bool IsOffscreen() const override;

private:
    void OpenWhereItFits(const Settings& settings);
    void SavePlace() const;

    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    void* context = nullptr;
    Path placeFile;
    WindowPlace beforeFullScreen;
    std::optional<WindowPlace> unframed; ///< where it is to stand once framed
    int settleTries = 0;
    static constexpr int settleFrames = 30; ///< after which no frame is coming
};

} // namespace engine
