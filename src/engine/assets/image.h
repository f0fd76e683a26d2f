#pragma once

#include "engine/base/bytes.h"
#include "engine/math/color.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// One sRGB pixel, not premultiplied.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static Pixel From(Color color);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory: plain data, usable on any thread. Pixel (0, 0) is the top left one, as in a paint program,
/// while texture coordinate (0, 0) is the bottom left corner.
class Image {
public:
    static constexpr int largestSide = 8192;

    Image() = default;
    explicit Image(IVec2 size, Color fill = colors::clear);

    /// Reads PNG or JPEG. Throws for anything else, and for a side beyond `largestSide`.
    static Image FromFile(ByteView file);
    Bytes ToPng() const;
    /// Without its alpha, which JPEG cannot keep. `quality` runs from 1 to 100.
    Bytes ToJpeg(int quality = 90) const;

    static constexpr std::string_view extensions[] = {".png", ".jpg"};
    static std::shared_ptr<Image> Decode(Bytes file, const std::string& address);

    IVec2 Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    bool IsEmpty() const { return pixels.empty(); }

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }
    Color Get(int x, int y) const { return At(x, y).ToColor(); }
    void Set(int x, int y, Color color) { At(x, y) = Pixel::From(color); }
    /// Row by row from the top.
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    /// Replaces the pixels under `source`, whose top left corner goes to `corner`. What falls outside is dropped.
    void Paste(const Image& source, IVec2 corner);
    Image Cropped(IVec2 corner, IVec2 croppedSize) const;
    Image Resized(IVec2 newSize) const;
    Image UpsideDown() const;

    bool operator==(const Image&) const = default;

private:
    IVec2 size;
    std::vector<Pixel> pixels;
};

} // namespace engine
