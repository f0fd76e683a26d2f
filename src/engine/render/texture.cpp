/*
 * Keeps a picture in memory with its top row first and mirrors it to an OpenGL texture with the
 * bottom row first. `Update` touches only memory and widens a range of changed rows; the next
 * `Bind` creates the texture if need be and sends that range. Once there is a framebuffer, `Read`
 * takes the pixels from the device instead. Everything but construction, `Update` and reading a
 * picture never drawn into needs a current context.
 */
#include "engine/render/texture.h"

#include "engine/render/gl/read_back.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

// Divides out the alpha that drawn colours were multiplied by: 64 at alpha 128 becomes 127. The
// cap is for channels brighter than their alpha, which light added without cover leaves behind.
void Unpremultiply(Pixel& pixel) {
    if (pixel.a != 0 && pixel.a != 255)
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<uint8_t>(std::min(255, *channel * 255 / pixel.a));
}

} // namespace

// An empty picture becomes a single pixel, so width and height are at least 1 for the logarithm in
// `Bind`.
Texture::Texture(Image picture, Settings settings)
    : image(picture.IsEmpty() ? Image({1, 1}) : std::move(picture)), settings(settings) {}

std::shared_ptr<Texture> Texture::RenderTarget(IVec2 size) {
    return std::make_shared<Texture>(Image(size), Settings{.repeats = false, .mipmaps = false});
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(Image({1, 1}, colors::white), Settings{.mipmaps = false});
    return white;
}

std::shared_ptr<Texture> Texture::Decode(Bytes file, const std::string& address) {
    auto decoded = std::make_shared<Texture>(Image::FromFile(file));
    decoded->name = address;
    return decoded;
}

void Texture::Update(const Image& patch, IVec2 corner) {
    image.Paste(patch, corner);

    // The range is half open, counted from the top, and clamped for patches that hang over the
    // edge. One range spans all changes: rows 2 to 4 and then 10 to 12 send 2 to 12.
    const int first = Clamp(corner.y, 0, image.Height());
    firstChangedRow = firstChangedRow < endOfChangedRows ? std::min(firstChangedRow, first) : first;
    endOfChangedRows = std::max(endOfChangedRows, Clamp(corner.y + patch.Height(), 0, image.Height()));
}

Image Texture::Read() const {
    if (!framebuffer)
        return image;
    // This replaces the framebuffer and viewport in use.
    BindAsTarget();
    Image drawn = gl::ReadBack(Size());
    std::ranges::for_each(drawn.Pixels(), Unpremultiply);
    return drawn;
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture)
        Upload();
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    if (firstChangedRow < endOfChangedRows)
        UploadChangedRows();
    if (!settings.mipmaps)
        return;
    // The level of a single pixel: 8 for a picture of 256 by 64. `levelsLeftOut` can change at any
    // time, so it is compared at each bind.
    const int coarsest = static_cast<int>(std::log2(std::max(image.Width(), image.Height())));
    if (const int wanted = std::min(levelsLeftOut, coarsest); wanted != baseLevel) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, wanted);
        baseLevel = wanted;
    }
}

void Texture::BindAsTarget() const {
    if (!framebuffer) {
        // Creates the texture to attach and sends waiting rows before anything is drawn over them.
        // It takes over unit 0.
        Bind(0);
        framebuffer = gl::Handle(gl::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, image.Width(), image.Height());
}

void Texture::Upload() const {
    // Blending two mipmap levels would double the cost of every sample on a software renderer.
    const GLint filter = settings.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = settings.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;

    texture = gl::Handle(gl::Kind::Texture);
    baseLevel = 0;
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, settings.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Storage was allocated without pixels, so all rows count as changed and `Bind` sends them
    // next.
    firstChangedRow = 0;
    endOfChangedRows = image.Height();
}

void Texture::UploadChangedRows() const {
    const Image rows =
        image.Cropped({0, firstChangedRow}, {image.Width(), endOfChangedRows - firstChangedRow}).UpsideDown();
    // Rows count from the bottom here: in a picture 100 high, rows 10 to 20 go to 80.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, image.Height() - endOfChangedRows, rows.Width(), rows.Height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, rows.Pixels().data());
    if (settings.mipmaps) {
        // The coarser levels are made from the finest one in use.
        if (std::exchange(baseLevel, 0) != 0)
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
        // `Bind` then finds `baseLevel` at 0 and leaves out the finest levels again.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    firstChangedRow = endOfChangedRows = 0;
}

} // namespace engine
