#pragma once

#include "engine/math/color.h"
#include "engine/ui/layout/layout_hints.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Font;

struct TextStyle {
    std::shared_ptr<Font> font;
    std::shared_ptr<Font> boldFont; ///< for <b>
    float size = 28;
    std::optional<float> minSize; ///< when set, the text shrinks down to this in order to fit
    float lineSpacing = 1.25f;    ///< times the size
    Align horizontal = Align::Start;
    Align vertical = Align::Center;
    Insets margins;
    bool wraps = true;
    bool ellipsis = true; ///< what does not fit ends in three dots; otherwise it overflows
    bool literal = false; ///< tags are shown, not obeyed: for anything that a player wrote
};

struct Letter {
    char32_t character = 0;
    bool bold = false;
    std::optional<Color> color;
    float advance = 0; ///< at size 1, with the kerning towards the next
};

struct TextLine {
    int begin = 0; ///< index of its first letter
    int end = 0;   ///< without the break or the blank at which it wrapped
    float width = 0;
    bool cutShort = false; ///< an ellipsis follows, which `width` includes
};

inline constexpr char32_t ellipsisCharacter = U'…';

/// Obeys <b> and <color=#rrggbb>, leaves any other tag as it stands, and makes every kind of line break one '\n'.
std::vector<Letter> ReadLetters(std::string_view text, const TextStyle& style);
/// Breaks at blanks where it can, and within a word where it must. There is always at least one line.
std::vector<TextLine> BreakLines(const std::vector<Letter>& letters, float size, float width);
/// Drops the lines beyond `maxLines`, and ends with an ellipsis wherever something is missing.
void CutToFit(std::vector<TextLine>& lines, const std::vector<Letter>& letters, float size, float width, int maxLines,
              float ellipsisWidth);

} // namespace engine
