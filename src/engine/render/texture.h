#pragma once

#include "engine/assets/image.h"
#include "engine/render/gl/handle.h"

namespace engine {

/// A picture to draw with, or to draw into. It can be made on any thread and with no renderer: it reaches the
/// graphics device when it is first used. Shaders read its sRGB values as they are, with (0, 0) at the bottom left.
class Texture {
public:
    struct Settings {
        bool repeats = true; ///< else the edge pixels stretch on
        bool mipmaps = true; ///< for what is seen smaller than it is
        bool smooth = true;  ///< else pixels show as squares
    };

    explicit Texture(Image image) : Texture(std::move(image), Settings()) {}
    Texture(Image image, Settings settings);
    /// A clear picture for a camera to draw into.
    static std::shared_ptr<Texture> RenderTarget(IVec2 size);
    /// One white pixel.
    static const std::shared_ptr<Texture>& White();

    static constexpr std::string_view extensions[] = {".png", ".jpg"};
    static std::shared_ptr<Texture> Decode(Bytes file, const std::string& address);

    IVec2 Size() const { return image.Size(); }
    /// Replaces the pixels under `patch`; `corner` is where its top left goes, counted from the top left.
    void Update(const Image& patch, IVec2 corner);
    /// The pixels, also those that have been drawn into it.
    Image Read() const;

    // For those who draw.

    void Bind(int unit) const;
    /// Mipmapped textures leave out that many of their finest levels, down to one pixel. The renderer sets it.
    static inline int levelsLeftOut = 0;
    /// Makes it what is drawn into, whole. It has no depth buffer.
    void BindAsTarget() const;

    std::string name;

private:
    void Upload() const;
    void UploadChangedRows() const;

    Image image;
    Settings settings;
    mutable gl::Handle texture;
    mutable gl::Handle framebuffer;
    mutable int firstChangedRow = 0;
    mutable int endOfChangedRows = 0;
    mutable int baseLevel = 0; ///< the finest level that it is drawn with
};

} // namespace engine
