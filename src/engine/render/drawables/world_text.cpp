/*
 * Turns a string into a white picture whose alpha holds the glyphs' coverage, and keeps that
 * picture until the text or font changes. Picture() is the entry: on a mismatch it has Write()
 * measure the lines, size an image and place each line, and the glyphs of a line are stamped in
 * one by one. Sizes are worked out at a fixed pixel height, so a new fontSize or maxWidth alters
 * only PixelsPerMetre() and costs no new texture.
 */
#include "engine/render/drawables/world_text.h"

#include "engine/assets/font.h"
#include "engine/base/text/text.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float emPixels = 56;
constexpr int marginPixels = 8;
constexpr int largestSide = 2048;

// The glyph's rectangle is cut to the image first, so a corner may be negative or the glyph may
// hang over the far edge. Coverage is still indexed from the uncut corner.
void Stamp(Image& image, const Font::Glyph& glyph, IVec2 corner) {
    const IVec2 from = glm::max(corner, 0);
    const IVec2 to = glm::min(corner + glyph.size, image.Size());
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            uint8_t& alpha = image.At(x, y).a;
            // Neighbouring glyph boxes can overlap, as after kerning. Keeping the larger value
            // stops the empty part of one box from erasing the ink of another.
            alpha = std::max(alpha, glyph.coverage[(y - corner.y) * glyph.size.x + x - corner.x]);
        }
    }
}

void WriteLine(Image& image, const Font& font, std::string_view line, int baseline) {
    // A line wider than the image starts at a negative pen, so it loses the same amount at both
    // ends.
    float pen = (image.Width() - font.Width(line, emPixels)) / 2;
    char32_t previous = 0;
    for (const char32_t character : DecodeUtf8(line)) {
        // The exchange hands over the character before this one and stores the current one for the
        // next turn. The first is kerned against 0.
        pen += font.Kerning(std::exchange(previous, character), character, emPixels);
        const Font::Glyph glyph = font.Rasterise(character, emPixels);
        Stamp(image, glyph, {RoundToInt(pen) + glyph.bearing.x, baseline - glyph.bearing.y});
        pen += glyph.advance;
    }
}

std::shared_ptr<Texture> Write(const Font& font, std::string_view text) {
    const std::vector<std::string> lines = Split(text, '\n');
    const Font::Metrics metrics = font.MetricsAt(emPixels);
    Vec2 size(0, metrics.lineHeight * lines.size());
    for (const std::string& line : lines)
        size.x = std::max(size.x, font.Width(line, emPixels));

    // The margin is added on both sides, hence twice. Past the largest side the image stops
    // growing and Stamp() drops what falls outside.
    Image image(glm::min(IVec2(size) + 2 * marginPixels, largestSide), colors::white.WithAlpha(0));
    for (size_t i = 0; i < lines.size(); ++i)
        WriteLine(image, font, lines[i], marginPixels + RoundToInt(metrics.ascent + i * metrics.lineHeight));
    return std::make_shared<Texture>(std::move(image), Texture::Settings{.repeats = false});
}

} // namespace

const std::shared_ptr<Texture>& WorldText::Picture() const {
    // A missing picture is remembered too, so empty text is not tried again at each call.
    if (lettering.text != text || lettering.font != font)
        lettering = {text, font, font && !text.empty() ? Write(*font, text) : nullptr};
    return lettering.picture;
}

float WorldText::PixelsPerMetre() const {
    // The larger density gives the smaller text. With fontSize 0.3 the first term is about 187
    // pixels per metre; a picture 400 pixels wide with maxWidth 1 needs 400, which wins and makes
    // it 1 metre wide. An infinite maxWidth makes the second term 0.
    return std::max(emPixels / fontSize, Picture()->Size().x / maxWidth);
}

} // namespace engine
