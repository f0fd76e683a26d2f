#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/typesetting.h"

namespace engine {

/// Shows UTF-8 text in its rectangle, and tells layouts how much room it needs.
class UiText final : public Graphic {
public:
    /// What a text field shows over its text. Places count letters.
    struct Marks {
        int caret = 0;
        int anchor = 0; ///< the other end of the selection
        bool caretIsLit = true;
        Color color;
    };

    UiText() = default;
    UiText(std::string text, TextStyle style, Color color);

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    /// As it reads on the screen, without tags.
    std::string PlainText();

    const TextStyle& Style() const { return style; }
    /// The style, to be changed on the spot.
    TextStyle& EditStyle();

    /// The size at which it is shown, after shrinking to fit.
    float FittedSize();
    bool IsCutShort();
    /// The caret before that letter, in the node's space, as a rectangle of no width.
    Rect CaretAt(int index);
    int CaretNearest(Vec2 localPoint);

    std::optional<float> PreferredWidth() override;
    std::optional<float> PreferredHeight(float width) override;
    void Paint(Painter& painter) override;

    Vec2 scroll; ///< shifts the text within its rectangle
    std::optional<Marks> marks;
    std::optional<Color> shadow; ///< keeps it legible over a bright scene

private:
    const std::vector<Letter>& Letters();
    void Typeset();
    /// Where the line starts, at its top.
    Vec2 LineCorner(int line) const;
    float LineHeight() const { return fittedSize * style.lineSpacing; }
    void PaintLetters(Painter& painter, Vec2 offset, std::optional<Color> override);
    void PaintMarks(Painter& painter);
    void Changed();

    std::string text;
    TextStyle style;

    std::optional<std::vector<Letter>> letters;
    std::optional<Vec2> setFor; ///< the room for which the lines were broken
    std::vector<TextLine> lines;
    float fittedSize = 0;
};

} // namespace engine
