/*
 * Builds a keyboard of buttons for one text field and passes their presses on to it. Open
 * remembers the field's text, builds the rows and places the panel; each key then goes through
 * Press, which types, moves the caret or changes one of the shift, caps lock and symbol states
 * that ShowFaces displays. Finish submits the field, while Abandon puts the remembered text back,
 * and both close the keyboard first. Update also closes it once the field is gone or no longer
 * being edited.
 */
#include "engine/ui/controls/on_screen_keyboard.h"

#include "engine/base/text/text.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/events/focus.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

using enum OnScreenKeyboard::KeyKind;
using Key = OnScreenKeyboard::Key;

/// One row: the keys before its characters, the characters on either page, and the keys after them. Both pages
/// of a row have as many characters, so that turning the page only writes new captions.
struct RowShape {
    // These rows are also the lookup table for typing: CharacterOf finds a key's character by its
    // row and column.
    std::vector<Key> before;
    std::u32string_view letters;
    std::u32string_view symbols;
    std::vector<Key> after;
};

constexpr float wideKey = 1.5f;
constexpr float doubleKey = 2;
constexpr float spaceBar = 4;

std::vector<RowShape> TextRows(bool multiline) {
    std::vector<Key> last{{CapsLock, wideKey}, {Symbols, wideKey}, {Left}, {Space, spaceBar}, {Right}};
    // The extra key goes into the last row, which has no characters, so the rows and columns of
    // the others stay the same.
    if (multiline)
        last.push_back({NewLine, wideKey});
    last.insert(last.end(), {{Cancel, doubleKey}, {Done, doubleKey}});
    return {
        {{}, U"1234567890", U"1234567890", {{Backspace, wideKey}}},
        {{}, U"qwertyuiop", U"!@#$%&*()+", {}},
        {{}, U"asdfghjkl-", U"_=[]{};:'^", {}},
        {{{Shift, wideKey}}, U"zxcvbnm,.?", U"\"/\\|<>~`,.", {}},
        {last, U"", U"", {}},
    };
}

std::vector<RowShape> DigitRows() {
    return {
        {{}, U"123", U"123", {{Backspace, wideKey}}},
        {{}, U"456", U"456", {{Left, wideKey}}},
        {{}, U"789", U"789", {{Right, wideKey}}},
        {{}, U"-0.", U"-0.", {{Space, wideKey}}},
        {{{Cancel, wideKey}, {Done, wideKey}}, U"", U"", {}},
    };
}

/// Lies behind the keys over the whole screen: a press anywhere else is as good as Done, as a click away from a field
/// ends its editing.
class Sheet final : public Component, public PressHandler {
public:
    explicit Sheet(OnScreenKeyboard& keyboard) : keyboard(keyboard) {}

private:
    void OnPointerDown(const PointerEvent&) override { keyboard->Finish(); }

    Ref<OnScreenKeyboard> keyboard;
};

char32_t Upper(char32_t character) {
    // Changes only the letters a to z; digits and signs pass through, so caps lock has no effect
    // on the symbol page.
    return character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
}

} // namespace

void OnScreenKeyboard::Open(TextField& target) {
    field = target;
    // Kept for Abandon, which restores it.
    before = target.GetText();
    numeric = target.content == TextField::Content::Integer || target.content == TextField::Content::Decimal;
    if (title) {
        const Ref<UiText> hint = target.placeholder.As<UiText>();
        title->SetText(target.purpose.empty() && hint ? hint->GetText() : target.purpose);
    }
    // Needs `field` and `numeric`, which decide the set of rows.
    Build();
    Place();
    LaySheet();
    Focus::Get().visible = true;
    // Starts on the first key of the second row, which is q on the text keyboard and 4 on the
    // digit one.
    const auto first = std::ranges::find_if(keys, [](const Placed& key) { return key.row == 1; });
    (first != keys.end() ? first->button : keys.front().button)->Select();
    Input::Get().onAnyButtonPress.Subscribe(Bind(this, &OnScreenKeyboard::OnPadButton));
}

void OnScreenKeyboard::Close() {
    // Close can be reached again through OnDisable while the node is being destroyed, and the flag
    // makes that second call do nothing.
    if (std::exchange(closing, true))
        return;
    Input::Get().onAnyButtonPress.UnsubscribeAll(*this);
    GetNode().Destroy();
    // The field may be tied to another keyboard by now, and that link must stay.
    if (field && field->keyboard == this)
        field->keyboard = nullptr;
    if (field && field->IsActiveAndEnabled())
        field->Select();
}

std::vector<Ref<Button>> OnScreenKeyboard::KeysOf(KeyKind kind) const {
    std::vector<Ref<Button>> found;
    for (const Placed& key : keys)
        if (key.kind == kind)
            found.push_back(key.button);
    return found;
}

Ref<Button> OnScreenKeyboard::KeyFor(char32_t character) const {
    // Compares with the captions on show, so the answer depends on the current page and case: q is
    // not found while the keys read Q.
    for (const Placed& key : keys)
        if (const Ref<UiText> caption = key.button->GetNode().GetComponentInChildren<UiText>();
            key.kind == Character && caption && caption->GetText() == EncodeUtf8(std::u32string(1, character)))
            return key.button;
    return nullptr;
}

void OnScreenKeyboard::OnDisable() {
    UiPart::OnDisable();
    Close();
}

void OnScreenKeyboard::OnDestroy() {
    Input::Get().onAnyButtonPress.UnsubscribeAll(*this);
}

void OnScreenKeyboard::Update() {
    // Covers every way in which editing can end without a key of this keyboard.
    if (!field || !field->IsEditing())
        return Close();
    if (preview)
        preview->SetText(field->ShownText());
}

void OnScreenKeyboard::BeforePaint(Painter& /*painter*/) {
    if (field && preview)
        field->ShowCaretIn(*preview);
}

void OnScreenKeyboard::OnCancel() {
    Abandon();
}

void OnScreenKeyboard::LaySheet() {
    Node& sheet = GetNode().AddChild("Sheet");
    // First among its siblings, so that the keys lie above it and get their own presses.
    sheet.SetSiblingIndex(0);
    sheet.AddComponent<Graphic>().catchesPointer = true;
    sheet.AddComponent<Sheet>(*this);
    UiRect::Of(sheet).EditHints().ignoreLayout = true;
    UiRect::Of(sheet).Stretch();
}

void OnScreenKeyboard::Build() {
    const std::vector<RowShape> shapes = numeric ? DigitRows() : TextRows(field->multiline);
    for (int row = 0; row < std::ssize(shapes); ++row) {
        const RowShape& shape = shapes[row];
        Node& line = buildRow(*rows);
        const auto add = [&](const Key& key, int column) {
            Button& button = buildKey(line, key);
            keys.push_back({button, key.kind, row, column});
            // Captures an index and not a reference, since `keys` grows as more are added and may
            // move its elements.
            button.onClick.Subscribe(Bind(this, [this, index = keys.size() - 1] { Press(keys[index]); }));
        };
        // Column -1 marks a key without a character; only Character keys are ever looked up by
        // column.
        for (const Key& key : shape.before)
            add(key, -1);
        // Counting the letters is enough for both pages, since each row has as many symbols.
        for (int column = 0; column < std::ssize(shape.letters); ++column)
            add({Character}, column);
        for (const Key& key : shape.after)
            add(key, -1);
    }
    ShowFaces();
}

void OnScreenKeyboard::Press(const Placed& key) {
    // A press may still arrive between Close and the end of the node.
    if (!field || closing)
        return;
    switch (key.kind) {
    case Character:
        Type(CharacterOf(key));
        // Shift lasts for one character, and the faces are rewritten only if it was on. Caps lock
        // stays.
        if (std::exchange(shifted, false))
            ShowFaces();
        return;
    case Shift: shifted = !shifted; return ShowFaces();
    case CapsLock:
        capsLock = !capsLock;
        // Caps lock replaces a pending shift, so that switching it off again leaves small letters.
        shifted = false;
        return ShowFaces();
    case Symbols: symbols = !symbols; return ShowFaces();
    case Space: return Type(' ');
    case NewLine: return Type('\n');
    case Backspace: return field->EraseBackwards();
    case Left:
    case Right: return field->StepCaret(key.kind == Left ? -1 : 1);
    case Cancel: return Abandon();
    case Done: return Finish();
    }
}

void OnScreenKeyboard::Type(char32_t character) {
    field->Type(EncodeUtf8(std::u32string(1, character)));
}

char32_t OnScreenKeyboard::CharacterOf(const Placed& key) const {
    // The rows' characters are the same with or without the key for a new line.
    const RowShape shape = (numeric ? DigitRows() : TextRows(false))[key.row];
    const char32_t character = (symbols ? shape.symbols : shape.letters)[key.column];
    // Shift and caps lock do not cancel each other: with both on, the letter is still a capital.
    return shifted || capsLock ? Upper(character) : character;
}

void OnScreenKeyboard::ShowFaces() {
    for (const Placed& key : keys) {
        const Ref<UiText> caption = key.button->GetNode().GetComponentInChildren<UiText>();
        if (key.kind == Character && caption) {
            caption->SetText(EncodeUtf8(std::u32string(1, CharacterOf(key))));
        } else if (key.kind == Symbols && caption) {
            // The caption names the page that the key leads to, not the one on show.
            caption->SetText(symbols ? "abc" : "#+=");
        }
        if (lightKey && (key.kind == Shift || key.kind == CapsLock || key.kind == Symbols))
            lightKey(*key.button, key.kind == Shift ? shifted : key.kind == CapsLock ? capsLock : symbols);
    }
}

// The keys stay clear of the field where they can: over it when it lies in the lower half of the screen.
void OnScreenKeyboard::Place() {
    if (!panel)
        return;
    const bool fieldLiesLow = field->GetRect().ScreenRect().Center().y < Ui::ScreenSize().y / 2;
    // Used as anchor and pivot alike: 1 holds the panel to the top edge, 0 to the bottom.
    const float top = fieldLiesLow;
    const Vec2 offset = panel->AnchoredPosition();
    panel->SetAnchors({panel->AnchorMin().x, top}, {panel->AnchorMax().x, top});
    panel->SetPivot({panel->Pivot().x, top});
    // The distance from the edge keeps its size and points inwards: an offset of 20 becomes -20 at
    // the top and stays 20 at the bottom.
    panel->SetAnchoredPosition({offset.x, fieldLiesLow ? -std::abs(offset.y) : std::abs(offset.y)});
}

// The pad's other buttons are shortcuts, as on a console: X erases, Y types a space, the shoulders move the caret,
// and a press of the left stick shifts.
void OnScreenKeyboard::OnPadButton(const InputControl& control) {
    if (!field || closing || control.device.kind != DeviceKind::Gamepad)
        return;
    // Shift goes through Press with an entry that has no button, which works because that case
    // looks only at the kind.
    if (control.name == "buttonWest")
        field->EraseBackwards();
    else if (control.name == "buttonNorth")
        Type(' ');
    else if (control.name == "leftShoulder" || control.name == "rightShoulder")
        field->StepCaret(control.name == "leftShoulder" ? -1 : 1);
    else if (control.name == "leftStickPress")
        Press({nullptr, Shift});
}

void OnScreenKeyboard::Finish() {
    // Held locally, so that the rest does not depend on this object's members after Close has
    // given up its node.
    const Ref<TextField> target = field;
    Close();
    if (target)
        target->Submit();
}

void OnScreenKeyboard::Abandon() {
    const Ref<TextField> target = field;
    Close();
    if (target) {
        // The old text goes in before editing ends, so that the field ends its editing with that
        // text.
        target->SetText(before);
        target->EndEditing();
    }
}

} // namespace engine
