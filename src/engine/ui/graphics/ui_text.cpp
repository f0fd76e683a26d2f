/*
 * Turns tagged UTF-8 text into letters, breaks them into lines for the rectangle's current size,
 * and answers caret questions and paints from those lines. Letters are read on first use, and
 * lines are broken in Typeset, which does nothing while the room is unchanged. Changed drops both
 * caches together, so whenever the lines are current the letters behind them exist. Whatever reads
 * the lines or the fitted size needs Typeset to have run first, while the preferred sizes break
 * lines of their own at the full style size.
 */
#include "engine/ui/graphics/ui_text.h"

#include "engine/base/text/text.h"
#include "engine/ui/graphics/painter.h"

namespace engine {
namespace {

constexpr float caretWidth = 2.5f;
constexpr float selectionAlpha = 0.35f;
constexpr Vec2 shadowOffset{0, -2};

float WidestOf(const std::vector<TextLine>& lines) {
    return std::ranges::max(lines, {}, &TextLine::width).width;
}

} // namespace

UiText::UiText(std::string text, TextStyle style, Color color) : text(std::move(text)), style(std::move(style)) {
    this->color = color;
}

void UiText::SetText(std::string value) {
    if (value == text)
        return;
    text = std::move(value);
    Changed();
}

std::string UiText::PlainText() {
    std::u32string characters;
    for (const Letter& letter : Letters())
        characters += letter.character;
    return EncodeUtf8(characters);
}

// Changed runs before the caller has edited anything, which works because letters and lines are
// rebuilt only at the next use. Finish the edits before measuring or painting, or the old lines
// stay.
TextStyle& UiText::EditStyle() {
    Changed();
    return style;
}

float UiText::FittedSize() {
    Typeset();
    return fittedSize;
}

bool UiText::IsCutShort() {
    Typeset();
    return std::ranges::any_of(lines, &TextLine::cutShort);
}

Rect UiText::CaretAt(int index) {
    Typeset();
    // The search runs from the last line back, so an index where one line ends and the next begins
    // belongs to the later line.
    int line = static_cast<int>(lines.size()) - 1;
    while (line > 0 && lines[line].begin > index)
        --line;
    Vec2 top = LineCorner(line);
    for (int i = lines[line].begin; i < std::min(index, lines[line].end); ++i)
        top.x += Letters()[i].advance * fittedSize;
    return {top - Vec2(0, LineHeight()), top};
}

int UiText::CaretNearest(Vec2 localPoint) {
    Typeset();
    const int line = Clamp<int>((LineCorner(0).y - localPoint.y) / LineHeight(), 0, lines.size() - 1);
    float x = LineCorner(line).x;
    for (int i = lines[line].begin; i < lines[line].end; ++i) {
        const float advance = Letters()[i].advance * fittedSize;
        // Past the middle of a letter the caret goes after it: with an advance of 10 from x = 0, a
        // point at 4 gives this letter and one at 6 goes on to the next.
        if (localPoint.x < x + advance / 2)
            return i;
        x += advance;
    }
    return lines[line].end;
}

std::optional<float> UiText::PreferredWidth() {
    return WidestOf(BreakLines(Letters(), style.size, infinity)) + style.margins.Total().x;
}

std::optional<float> UiText::PreferredHeight(float width) {
    const float room = style.wraps ? width - style.margins.Total().x : infinity;
    return BreakLines(Letters(), style.size, room).size() * style.size * style.lineSpacing + style.margins.Total().y;
}

void UiText::Paint(Painter& painter) {
    if (!style.font)
        return;
    Typeset();
    if (shadow)
        PaintLetters(painter, shadowOffset, shadow->WithAlpha(shadow->a * color.a));
    PaintLetters(painter, {}, std::nullopt);
    if (marks)
        PaintMarks(painter);
}

const std::vector<Letter>& UiText::Letters() {
    if (!letters)
        letters = ReadLetters(text, style);
    return *letters;
}

void UiText::Typeset() {
    const Vec2 room = GetRect().Size() - style.margins.Total();
    if (std::exchange(setFor, room) == room)
        return;

    constexpr float slack = 0.5f;
    const auto linesThatFit = [&] { return std::max(static_cast<int>((room.y + slack) / LineHeight()), 1); };
    const float smallest = std::min(style.minSize.value_or(style.size), style.size);
    // Shrinks by one unit a try and ends exactly on the smallest size: from 20 down to 17.5 it
    // tries 20, 19, 18 and 17.5. LineHeight follows fittedSize, so each try is measured at its own
    // line height.
    for (fittedSize = style.size;; fittedSize = std::max(fittedSize - 1, smallest)) {
        lines = BreakLines(Letters(), fittedSize, style.wraps ? room.x : infinity);
        const bool fits = lines.size() * LineHeight() <= room.y + slack && WidestOf(lines) <= room.x;
        if (fits || fittedSize <= smallest)
            break;
    }
    if (style.ellipsis && style.font)
        CutToFit(lines, Letters(), fittedSize, room.x, linesThatFit(),
                 style.font->Advance(ellipsisCharacter, fittedSize));
}

Vec2 UiText::LineCorner(int line) const {
    const Rect room = style.margins.Shrink(GetRect().LocalRect());
    // In a room 100 high, two centred lines of 20 leave 30 above the first, and the second starts
    // 50 below the top. y points up, hence the subtraction below.
    const float above = (room.Height() - lines.size() * LineHeight()) * LeadingShare(style.vertical);
    const float before = (room.Width() - lines[line].width) * LeadingShare(style.horizontal);
    return scroll + Vec2(room.min.x + before, room.max.y - above - line * LineHeight());
}

void UiText::PaintLetters(Painter& painter, Vec2 offset, std::optional<Color> override) {
    // Capitals are centred in their line, so that a label sits level with the icon beside it.
    const float baseline = (LineHeight() + style.font->MetricsAt(fittedSize).capHeight) / 2;
    for (int line = 0; line < std::ssize(lines); ++line) {
        Vec2 pen = LineCorner(line) + offset - Vec2(0, baseline);
        for (int i = lines[line].begin; i < lines[line].end; ++i) {
            const Letter& letter = (*letters)[i];
            // A letter with its own colour still fades with the text.
            const Color own = letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
            painter.DrawGlyph(letter.bold ? style.boldFont : style.font, letter.character, fittedSize, pen,
                              override.value_or(own * tint));
            pen.x += letter.advance * fittedSize;
        }
        if (lines[line].cutShort)
            painter.DrawGlyph(style.font, ellipsisCharacter, fittedSize, pen, override.value_or(color * tint));
    }
}

void UiText::PaintMarks(Painter& painter) {
    for (const TextLine& line : lines) {
        const int from = std::max(std::min(marks->caret, marks->anchor), line.begin);
        const int to = std::min(std::max(marks->caret, marks->anchor), line.end);
        // The right edge comes from the last selected letter plus its advance, since CaretAt(to)
        // could already lie at the start of the next line.
        if (from < to)
            painter.Draw({}, {CaretAt(from).min, CaretAt(to - 1).max + Vec2(Letters()[to - 1].advance * fittedSize, 0)},
                         marks->color.WithAlpha(selectionAlpha));
    }
    if (const Rect caret = CaretAt(marks->caret); marks->caretIsLit)
        painter.Draw({}, {caret.min, caret.max + Vec2(caretWidth, 0)}, marks->color);
}

void UiText::Changed() {
    letters.reset();
    setFor.reset();
    GetRect().MarkLayoutDirty();
}

} // namespace engine
