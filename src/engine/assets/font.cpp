/*
 * Wraps one FreeType face for each font and measures and draws characters with it. Advances and
 * kerning are read in unscaled font units and multiplied by the size, which keeps them
 * proportional; only Rasterise sets a pixel size on the face. Calls that look up or load glyphs
 * take the face's mutex, which is not recursive, so no method may call another locking one while
 * holding it.
 */
#include "engine/assets/font.h"

#include "engine/assets/pair_kerning.h"
#include "engine/base/errors.h"
#include "engine/base/text/text.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/tttables.h>
#include <freetype/tttags.h>

namespace engine {
namespace {

/// Empty when the font has no such table.
Bytes ReadTable(FT_Face face, FT_ULong tag) {
    FT_ULong size = 0;
    // The first call passes no buffer and only asks for the table's length; the second fills it.
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &size))
        return {};
    Bytes table(size);
    FT_Load_Sfnt_Table(face, tag, 0, table.data(), &size);
    return table;
}

} // namespace

/// FreeType allows one thread at a time per library and face, so each font has its own of both.
struct Font::Face {
    // This frees the face along with the library. It runs before the members are destroyed, so
    // `file` is still there.
    ~Face() { FT_Done_FreeType(library); }

    float Scale(float size) const { return size / handle->units_per_EM; }
    FT_UInt IndexOf(char32_t character) const { return FT_Get_Char_Index(handle, character); }

    // FreeType reads from these bytes without copying them, so they must stay unchanged as long as
    // `handle` is open.
    Bytes file;
    FT_Library library = nullptr;
    FT_Face handle = nullptr;
    float capHeight = 0; ///< in font units
    PairKerning pairs;
    std::mutex mutex;
};

Font::Font(Bytes file) : face(std::make_unique<Face>()) {
    face->file = std::move(file);
    if (FT_Init_FreeType(&face->library) ||
        FT_New_Memory_Face(face->library, face->file.data(), std::ssize(face->file), 0, &face->handle) ||
        !FT_IS_SCALABLE(face->handle))
        throw Error("it is not a font");

    face->pairs = PairKerning(ReadTable(face->handle, TTAG_GPOS));
    // The top of an H above the baseline serves as the capital height, and the ascender stands in
    // when there is no H.
    const bool hasCapitals = Has('H') && !FT_Load_Char(face->handle, 'H', FT_LOAD_NO_SCALE);
    face->capHeight = hasCapitals ? face->handle->glyph->metrics.horiBearingY : face->handle->ascender;
}

Font::~Font() = default;

std::shared_ptr<Font> Font::Decode(Bytes file, const std::string&) {
    return std::make_shared<Font>(std::move(file));
}

bool Font::Has(char32_t character) const {
    const std::scoped_lock lock(face->mutex);
    return face->IndexOf(character) != 0;
}

Font::Metrics Font::MetricsAt(float size) const {
    const float scale = face->Scale(size);
    // FreeType gives the descender as negative below the baseline, hence the sign.
    return {face->handle->ascender * scale, -face->handle->descender * scale, face->handle->height * scale,
            face->capHeight * scale};
}

float Font::Advance(char32_t character, float size) const {
    const std::scoped_lock lock(face->mutex);
    FT_Fixed advance = 0;
    FT_Get_Advance(face->handle, face->IndexOf(character), FT_LOAD_NO_SCALE, &advance);
    return advance * face->Scale(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    const std::scoped_lock lock(face->mutex);
    // A font without a kerning table that FreeType can read falls back on the pairs from its GPOS
    // table. Both ways give font units.
    if (!FT_HAS_KERNING(face->handle))
        return face->pairs.Between(face->IndexOf(left), face->IndexOf(right)) * face->Scale(size);
    FT_Vector kerning{};
    FT_Get_Kerning(face->handle, face->IndexOf(left), face->IndexOf(right), FT_KERNING_UNSCALED, &kerning);
    return kerning.x * face->Scale(size);
}

float Font::Width(std::string_view text, float size) const {
    float width = 0;
    char32_t previous = 0;
    // Each character is kerned against the one before, and the first against 0. Kerning and
    // Advance lock for themselves, so no lock is held here.
    for (const char32_t character : DecodeUtf8(text))
        width += Kerning(std::exchange(previous, character), character, size) + Advance(character, size);
    return width;
}

Font::Glyph Font::Rasterise(char32_t character, float size) const {
    // This has to come before the lock, since Advance takes the same mutex.
    Glyph glyph{.advance = Advance(character, size)};

    const std::scoped_lock lock(face->mutex);
    // FreeType wants 64ths of a point, and at 72 dots an inch a point is a pixel: size 32 is
    // passed as 2048. On failure the glyph has its advance but no picture.
    if (FT_Set_Char_Size(face->handle, 0, RoundToInt(size * 64), 72, 72) ||
        FT_Load_Char(face->handle, character, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING))
        return glyph;

    const FT_GlyphSlot slot = face->handle->glyph;
    glyph.size = {slot->bitmap.width, slot->bitmap.rows};
    glyph.bearing = {slot->bitmap_left, slot->bitmap_top};
    for (int y = 0; y < glyph.size.y; ++y) {
        // Rows may be padded, so the step is the pitch while only the width is copied.
        const uint8_t* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        glyph.coverage.insert(glyph.coverage.end(), row, row + glyph.size.x);
    }
    return glyph;
}

} // namespace engine
