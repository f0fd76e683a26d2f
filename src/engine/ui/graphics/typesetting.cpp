/*
 * Turns marked-up text into measured letters, and those into lines that fit a width. `ReadLetters`
 * comes first; its advances are for size 1, so the lines can be broken again at another size
 * without reading the text again. Lines are index ranges, so `CutToFit` needs the same letters and
 * size that `BreakLines` had.
 */
#include "engine/ui/graphics/typesetting.h"

#include "engine/assets/font.h"
#include "engine/base/text/text.h"

namespace engine {
namespace {

constexpr float roundOff = 0.05f; // a text must fit the very width that it asked for

std::optional<Color> ReadColor(std::string_view value) {
    constexpr std::pair<std::string_view, uint32_t> named[] = {
        {"white", 0xffffff}, {"black", 0x000000},  {"red", 0xff5a52},    {"green", 0x58d68d},
        {"blue", 0x5aa9ff},  {"yellow", 0xffd84d}, {"orange", 0xff9f40}, {"grey", 0x9aa0ab},
    };
    if (value.size() > 2 && value.starts_with('"') && value.ends_with('"'))
        value = value.substr(1, value.size() - 2);
    for (const auto& [name, rgb] : named)
        if (EqualsIgnoringCase(name, value))
            return Color::Rgb(rgb);
    return Color::FromHex(value);
}

/// The tags that are open at some point of a text.
struct Markup {
    /// Says whether the tag was one that it knows.
    bool Apply(const std::string& tag) {
        // A colour that cannot be read leaves the tag unknown, so it is shown as text. Colours
        // nest, and closing one brings back the one before; bold is a mere flag, which the first
        // </b> ends.
        const std::optional<Color> color = tag.starts_with("color=") ? ReadColor(tag.substr(6)) : std::nullopt;
        if (color)
            colors.push_back(*color);
        else if (tag == "/color")
            colors.resize(colors.empty() ? 0 : colors.size() - 1);
        else if (tag == "b" || tag == "/b")
            bold = tag == "b";
        else
            return false;
        return true;
    }

    bool bold = false;
    std::vector<Color> colors;
};

void Measure(std::vector<Letter>& letters, const TextStyle& style) {
    for (size_t i = 0; i < letters.size(); ++i) {
        Letter& letter = letters[i];
        const Font* font = (letter.bold ? style.boldFont : style.font).get();
        if (!font || letter.character == '\n')
            continue;
        letter.advance = font->Advance(letter.character, 1);
        // Kerning comes from this letter's own font, even when the next one has the other weight.
        if (i + 1 < letters.size())
            letter.advance += font->Kerning(letter.character, letters[i + 1].character, 1);
    }
}

} // namespace

std::vector<Letter> ReadLetters(std::string_view text, const TextStyle& style) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<Letter> letters;
    Markup markup;
    for (size_t i = 0; i < characters.size(); ++i) {
        char32_t character = characters[i];
        const size_t close = character == '<' && !style.literal ? characters.find('>', i) : characters.npos;
        // An unknown tag falls through: its '<' becomes a letter and reading goes on just behind
        // it.
        if (close != characters.npos && markup.Apply(EncodeUtf8(characters.substr(i + 1, close - i - 1)))) {
            i = close;
            continue;
        }
        if (character == '\n' || character == '\r') {
            // Skips the second half of a mixed pair, so "\r\n" is one break but "\n\n" stays two.
            // After the last character this reads the string's terminating null, which matches
            // neither.
            i += characters[i + 1] == (character == '\n' ? '\r' : '\n');
            character = '\n';
        }
        const auto color = markup.colors.empty() ? std::nullopt : std::optional(markup.colors.back());
        // Without a bold font the letter counts as plain, so that `Measure` finds a font for it.
        letters.push_back({character == '\t' ? ' ' : character, markup.bold && style.boldFont, color});
    }
    Measure(letters, style);
    return letters;
}

std::vector<TextLine> BreakLines(const std::vector<Letter>& letters, float size, float width) {
    std::vector<TextLine> lines;
    TextLine line;
    std::optional<TextLine> upToBlank;
    for (int i = 0; i < std::ssize(letters); ++i) {
        const char32_t character = letters[i].character;
        const float advance = letters[i].advance * size;
        // Remembers the line as it was before the blank. With letters 10 wide and a width of 40,
        // "ab cd" overflows at 'd', goes back to "ab" and starts again at 'c'.
        if (character == ' ')
            upToBlank = line;

        // The first letter of a line is taken however wide it is, or the loop would never get past
        // it.
        const bool overflows = i > line.begin && line.width + advance > width + roundOff;
        if (character != '\n' && !overflows) {
            line.end = i + 1;
            line.width += advance;
            continue;
        }
        const bool atBlank = overflows && character != '\n' && upToBlank;
        lines.push_back(atBlank ? *upToBlank : line);
        const int next = lines.back().end + (atBlank || character == '\n');
        line = {next, next};
        upToBlank.reset();
        i = next - 1;
    }
    lines.push_back(line);
    return lines;
}

void CutToFit(std::vector<TextLine>& lines, const std::vector<Letter>& letters, float size, float width, int maxLines,
              float ellipsisWidth) {
    // `maxLines` must be at least 1, as the last line kept is the one marked.
    if (std::ssize(lines) > maxLines) {
        lines.resize(maxLines);
        lines.back().cutShort = true;
    }
    for (TextLine& line : lines) {
        line.cutShort |= line.width > width + roundOff;
        if (!line.cutShort)
            continue;
        // Makes room for the dots first: a line of 100 in a width of 90 with dots of 15 drops
        // three letters of 10 and ends at 85. Blanks before the dots go too, and a very narrow
        // line keeps nothing but the dots.
        line.width += ellipsisWidth;
        while (line.end > line.begin && (line.width > width || letters[line.end - 1].character == ' '))
            line.width -= letters[--line.end].advance * size;
    }
}

} // namespace engine
