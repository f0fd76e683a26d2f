/*
 * Keeps pictures as tightly packed rows of four-byte pixels and moves them between PNG or JPEG
 * bytes and memory. stb does the coding and the resampling, while pasting, cropping and flipping
 * are row copies. A file passes its signature, then its header's size, before it is decoded.
 * Reading and writing throw on failure, whereas the geometric operations accept empty pictures.
 */
#include "engine/assets/image.h"

#include "engine/base/errors.h"

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

namespace engine {
namespace {

// Must equal the bytes in a `Pixel`, since stb's buffers and ours are handed across without
// conversion.
constexpr int channelCount = 4;
constexpr int alphaChannel = 3;

// Clamps, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. NaN fails the comparison and
// becomes 0 instead of reaching the cast.
uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

bool IsPngOrJpeg(ByteView file) {
    return AsText(file).starts_with("\x89PNG") || AsText(file).starts_with("\xff\xd8");
}

} // namespace

Pixel Pixel::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// A negative side becomes 0. `size` is declared before `pixels`, so the count uses the clamped
// size.
Image::Image(IVec2 wanted, Color fill)
    : size(glm::max(wanted, 0)), pixels(static_cast<size_t>(size.x) * size.y, Pixel::From(fill)) {}

Image Image::FromFile(ByteView file) {
    const int length = static_cast<int>(file.size());
    IVec2 size;
    if (!IsPngOrJpeg(file) || !stbi_info_from_memory(file.data(), length, &size.x, &size.y, nullptr))
        throw Error("it is not a picture");
    // Tested on the header alone, before the decoder allocates: a picture at the limit takes 8192
    // * 8192 * 4 bytes, or 256 MiB.
    if (size.x > largestSide || size.y > largestSide)
        throw Error("the picture is too large ({} by {})", size.x, size.y);

    // The deleter frees stb's buffer even if allocating the image below throws. Asking for four
    // channels makes stb add opaque alpha where the file has none.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(file.data(), length, &size.x, &size.y, nullptr, channelCount), &stbi_image_free);
    if (!decoded)
        throw Error("the picture cannot be read");

    Image image(size);
    std::copy_n(reinterpret_cast<const Pixel*>(decoded.get()), image.pixels.size(), image.pixels.begin());
    return image;
}

namespace {

// stb may call this several times for one picture, so each piece goes at the end.
void Append(void* file, void* data, int length) {
    std::copy_n(static_cast<uint8_t*>(data), length, std::back_inserter(*static_cast<Bytes*>(file)));
}

} // namespace

Bytes Image::ToPng() const {
    Bytes file;
    if (IsEmpty() || !stbi_write_png_to_func(Append, &file, size.x, size.y, channelCount, pixels.data(), 0))
        throw Error("A picture of {} by {} cannot be written", size.x, size.y);
    return file;
}

Bytes Image::ToJpeg(int quality) const {
    Bytes file;
    if (IsEmpty() || !stbi_write_jpg_to_func(Append, &file, size.x, size.y, channelCount, pixels.data(), quality))
        throw Error("A picture of {} by {} cannot be written", size.x, size.y);
    return file;
}

std::shared_ptr<Image> Image::Decode(Bytes file, const std::string&) {
    return std::make_shared<Image>(FromFile(file));
}

// Clips the target rectangle first. A 5 by 3 source at corner (-2, 1) of a 10 by 10 picture covers
// x 0 to 2 and y 1 to 3, and its rows are read from x = 0 - (-2) = 2.
void Image::Paste(const Image& source, IVec2 corner) {
    const IVec2 from = glm::max(corner, 0);
    const IVec2 to = glm::min(corner + source.size, size);
    // Without the test on x, a source wholly to one side would still have pixels outside its rows
    // addressed.
    for (int y = from.y; y < to.y && from.x < to.x; ++y)
        std::copy_n(&source.At(from.x - corner.x, y - corner.y), to.x - from.x, &At(from.x, y));
}

Image Image::Cropped(IVec2 corner, IVec2 croppedSize) const {
    Image cropped(croppedSize);
    // The negated corner brings pixel `corner` to (0, 0). Whatever lies beyond this picture keeps
    // the default fill.
    cropped.Paste(*this, -corner);
    return cropped;
}

Image Image::Resized(IVec2 newSize) const {
    Image resized(newSize);
    // Colours are averaged in linear light and weighted by alpha, so transparent pixels do not
    // tint their neighbours.
    if (!IsEmpty() && !resized.IsEmpty())
        stbir_resize_uint8_srgb(&pixels.data()->r, size.x, size.y, 0, &resized.pixels.data()->r, newSize.x, newSize.y,
                                0, channelCount, alphaChannel, 0);
    return resized;
}

Image Image::UpsideDown() const {
    Image flipped(size);
    // The emptiness test matters for a picture with height but no width, which has no first pixel
    // to address.
    for (int y = 0; y < size.y && !IsEmpty(); ++y)
        std::copy_n(&At(0, y), size.x, &flipped.At(0, size.y - 1 - y));
    return flipped;
}

} // namespace engine
