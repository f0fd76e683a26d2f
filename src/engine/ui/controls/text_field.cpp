/*
 * Edits a string of code points in which `caret` and `anchor` bound the selection. Typed text,
 * pasting, erasing, the on-screen keyboard and spelling by gamepad all reach it through `Insert`,
 * and `SetText` through `ReplaceSelection`, which applies the filter and the limit and refreshes
 * the display. `BeginEditing` and `EndEditing` enclose a session and keep `Input`'s `typing` flag
 * in step with it; the caret is drawn anew at each paint.
 */
#include "engine/ui/controls/text_field.h"

#include "engine/async/time.h"
#include "engine/base/text/text.h"
#include "engine/input/clipboard.h"
#include "engine/ui/controls/on_screen_keyboard.h"
#include "engine/ui/events/focus.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_group.h"

namespace engine {
namespace {

constexpr double blinkPeriod = 1; // seconds
constexpr char32_t passwordDot = U'•';
// The order in which `Spell` steps. It has to hold characters that every content accepts, here the
// digits, or the search in `Spell` would not end.
constexpr std::u32string_view alphabet = U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .@-_!?#";

} // namespace

std::string TextField::GetText() const {
    return EncodeUtf8(characters);
}

void TextField::SetText(std::string_view text) {
    const std::u32string before = characters;
    SetTextSilently(text);
    if (characters != before)
        onValueChanged.Raise(GetText());
}

void TextField::SetTextSilently(std::string_view text) {
    if (text == GetText())
        return;
    // Selects everything and replaces it, so that the filter and the limit hold here too. `Insert`
    // would refuse this in a read-only field.
    anchor = 0;
    caret = static_cast<int>(characters.size());
    ReplaceSelection(DecodeUtf8(text));
}

void TextField::BeginEditing() {
    if (std::exchange(editing, true))
        return;
    beganInFrame = Time::FrameCount();
    Select();
    MoveCaret(static_cast<int>(characters.size()), false);
    // Set after `Select`, because another field that ends its editing on losing the selection
    // clears the flag.
    Input::Get().typing = TakesKeys();
}

void TextField::EndEditing() {
    if (!editing)
        return;
    // The keyboard gives the selection back first, which must find the field still editing.
    if (keyboard)
        keyboard->Close();
    // Cleared before the event is raised, so that a listener which ends the editing again finds
    // nothing to do.
    editing = false;
    spelling = false;
    Input::Get().typing = false;
    if (IsActiveAndEnabled())
        onEndEdit.Raise(GetText());
}

void TextField::Type(std::string_view typed) {
    Insert(DecodeUtf8(typed));
}

void TextField::EraseBackwards() {
    Erase(-1);
}

void TextField::StepCaret(int step) {
    // A selection collapses to its edge without a further step: with 2 to 5 selected, a step left
    // goes to 2 and a step right to 5.
    const bool collapses = caret != anchor;
    MoveCaret(collapses ? (step < 0 ? std::min(caret, anchor) : std::max(caret, anchor)) : caret + step, false);
}

void TextField::Submit() {
    if (!multiline)
        onSubmit.Raise(GetText());
    EndEditing();
}

std::string TextField::ShownText() const {
    // One dot for each character, so that caret places fit the shown text as well.
    return EncodeUtf8(content == Content::Password ? std::u32string(characters.size(), passwordDot) : characters);
}

void TextField::ShowCaretIn(UiText& text) const {
    // Counted from the caret's last move, so that it stays lit while the user types.
    const bool lit = std::fmod(Time::UnscaledNow() - caretMovedAt, blinkPeriod) < blinkPeriod / 2;
    text.marks = {caret, spelling ? std::max(caret - 1, 0) : anchor, lit, caretColor};

    const Rect view = text.GetRect().LocalRect();
    const Rect mark = text.CaretAt(caret);
    // Scrolls by the least that brings the caret into view. Room left free after the end of the
    // text then pulls it back: a scroll of -80 with a gap of 30 becomes -50, and it stops at 0.
    text.scroll += glm::min(view.max - mark.max, 0.0f) + glm::max(view.min - mark.min, 0.0f);
    const float gapAtTheEnd = view.max.x - text.CaretAt(static_cast<int>(characters.size())).max.x;
    text.scroll.x = std::min(text.scroll.x + std::max(gapAtTheEnd, 0.0f), 0.0f);
}

void TextField::OnMove(Direction direction) {
    if (spelling)
        Spell(direction);
    else
        Selectable::OnMove(direction);
}

void TextField::BeforePaint(Painter& painter) {
    Selectable::BeforePaint(painter);
    if (!editing) {
        display->marks.reset();
        display->scroll = {};
        return;
    }
    ShowCaretIn(*display);
}

void TextField::Awake() {
    TextStyle& style = display->EditStyle();
    style.literal = true;
    style.ellipsis = false;
    style.wraps = multiline;
    style.minSize.reset();
    Show();
    // Each field hears all the keys; `TakesKeys` lets only one that is being edited act on them.
    Input::Get().onText.Subscribe(Bind(this, &TextField::OnText));
    Input::Get().onKeyStroke.Subscribe(Bind(this, &TextField::OnKeyStroke));
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    EndEditing();
}

void TextField::Update() {
    // The groups above may fade or be switched off during the editing, so this is worked out anew
    // each frame.
    if (editing)
        Input::Get().typing = TakesKeys();
}

void TextField::OnSubmit() {
    if (!IsInteractable())
        return;
    // Enter only begins the editing, since a keyboard is at hand. A gamepad also gets the
    // on-screen keyboard or, where none can be built, spelling by directions; its next submit then
    // finishes the text.
    const bool byKeyboard = Input::Get().Keyboard()["enter"].pressed || Input::Get().Keyboard()["numpadEnter"].pressed;
    if (spelling) {
        onSubmit.Raise(GetText());
        return EndEditing();
    }
    BeginEditing();
    if (byKeyboard || readOnly)
        return;
    if (buildKeyboard)
        OpenKeyboard();
    else
        spelling = true;
}

// While the keys of the on-screen keyboard hold the selection, the field goes on taking what they type.
void TextField::OnDeselect() {
    if (!keyboard)
        EndEditing();
}

void TextField::OpenKeyboard() {
    if (keyboard)
        return;
    // `keyboard` must be set before `Open` takes the selection away, or `OnDeselect` would end the
    // editing at once.
    keyboard = buildKeyboard();
    keyboard->Open(*this);
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!IsPressed())
        return;
    BeginEditing();
    // `BeginEditing` puts the caret at the end, so the place under the pointer has to be set after
    // it.
    MoveCaret(display->CaretNearest(display->GetRect().ScreenToLocal(event.position)), false);
}

void TextField::OnDrag(const PointerEvent& event) {
    if (IsPressed())
        MoveCaret(display->CaretNearest(display->GetRect().ScreenToLocal(event.position)), true);
}

bool TextField::TakesKeys() const {
    return editing && IsInteractable() && UiGroup::StateOf(GetRect()).alpha > 0;
}

// The key that brought the selection here must not also be typed, nor move it on again.
void TextField::OnText(const std::string& typed) {
    if (TakesKeys() && beganInFrame != Time::FrameCount())
        Insert(DecodeUtf8(typed));
}

void TextField::OnKeyStroke(const InputControl& key) {
    if (!TakesKeys() || beganInFrame == Time::FrameCount())
        return;
    // Ctrl together with alt is no shortcut, because AltGr types characters that way on some
    // keyboards.
    if (key.device["ctrl"].pressed && !key.device["alt"].pressed && key.name.size() == 1) {
        HandleShortcut(key.name);
    } else if (key.usage == "Submit" && multiline) {
        Insert(U"\n");
    } else if (key.usage == "Submit") {
        onSubmit.Raise(GetText());
        EndEditing();
    } else if (key.usage == "Cancel") {
        EndEditing();
    } else if (key.name == "backspace" || key.name == "delete") {
        Erase(key.name == "delete" ? 1 : -1);
    } else {
        HandleCaretKey(key.name, key.device["shift"].pressed);
    }
}

void TextField::HandleShortcut(std::string_view key) {
    if (key == "a") {
        anchor = 0;
        MoveCaret(static_cast<int>(characters.size()), true);
    } else if (key == "v") {
        Insert(DecodeUtf8(ClipboardText()));
    } else if ((key == "c" || key == "x") && caret != anchor && content != Content::Password) {
        SetClipboardText(EncodeUtf8(characters.substr(std::min(caret, anchor), std::abs(caret - anchor))));
        // Inserting nothing deletes the selection. In a read-only field `Insert` returns early, so
        // cutting merely copies.
        if (key == "x")
            Insert(U"");
    }
}

void TextField::HandleCaretKey(std::string_view key, bool extending) {
    const bool collapses = !extending && caret != anchor;
    const Rect mark = display->CaretAt(caret);
    if (key == "leftArrow") {
        MoveCaret(collapses ? std::min(caret, anchor) : caret - 1, extending);
    } else if (key == "rightArrow") {
        MoveCaret(collapses ? std::max(caret, anchor) : caret + 1, extending);
    } else if (key == "home" || key == "end") {
        MoveCaret(display->CaretNearest({key == "home" ? -infinity : infinity, mark.Center().y}), extending);
    } else if (key == "upArrow" || key == "downArrow") {
        const Direction direction = key == "upArrow" ? Direction::Up : Direction::Down;
        // Looks for the place nearest to a point one line above or below the caret. If that is on
        // the same line, there is no line that way, and the selection moves on to a neighbouring
        // control instead.
        const int place = display->CaretNearest(mark.Center() + VectorOf(direction) * mark.Height());
        if (display->CaretAt(place).min.y != mark.min.y) {
            MoveCaret(place, extending);
        } else if (Focus::Get().navigationEnabled) {
            Focus::Get().visible = true;
            Selectable::OnMove(direction);
        }
    }
}

// Writes with four directions: left erases, right adds a character, and up and down change the one
// before the caret. Stepping up adds the alphabet's size less one, which modulo the size is one
// step back without going below zero: from `b` at 1, (1 + 69) % 70 gives `a`. Characters that the
// field refuses are skipped, so a number begins with `0` when right is pressed.
void TextField::Spell(Direction direction) {
    if (direction == Direction::Left)
        return Erase(-1);

    const bool adds = direction == Direction::Right || caret == 0;
    const size_t step = direction == Direction::Up ? alphabet.size() - 1 : 1;
    const size_t current = adds ? alphabet.npos : alphabet.find(characters[caret - 1]);
    size_t index = current == alphabet.npos ? 0 : (current + step) % alphabet.size();
    anchor = adds ? caret : caret - 1;
    while (!Accepts(alphabet[index], anchor))
        index = (index + step) % alphabet.size();
    Insert(alphabet.substr(index, 1));
}

void TextField::ReplaceSelection(std::u32string_view inserted) {
    // The selection goes first, which frees its room under the limit. Refused characters are
    // dropped one by one while the rest goes in: pasting `12a3` into an empty integer field gives
    // `123`.
    int place = std::min(caret, anchor);
    characters.erase(place, std::abs(caret - anchor));
    for (const char32_t character : inserted)
        if (Accepts(character, place) && (characterLimit <= 0 || std::ssize(characters) < characterLimit))
            characters.insert(place++, 1, character);
    MoveCaret(place, false);
    Show();
}

bool TextField::Accepts(char32_t character, size_t place) const {
    if (content != Content::Integer && content != Content::Decimal)
        return (character >= ' ' && character != 0x7f) || (character == '\n' && multiline);
    // A minus fits only at the very front, and only once; a point only once, and only in decimals.
    if (character == '-')
        return place == 0 && !characters.starts_with('-');
    if (character == '.')
        return content == Content::Decimal && characters.find('.') == characters.npos;
    return character >= '0' && character <= '9';
}

void TextField::Insert(std::u32string_view inserted) {
    if (readOnly)
        return;
    const std::u32string before = characters;
    ReplaceSelection(inserted);
    if (characters != before)
        onValueChanged.Raise(GetText());
}

void TextField::Erase(int step) {
    // With nothing selected, selects the one character on that side for `Insert` to delete. At the
    // end of the text the caret is clamped, the selection stays empty and nothing changes.
    if (caret == anchor)
        MoveCaret(caret + step, true);
    Insert(U"");
}

void TextField::MoveCaret(int place, bool extending) {
    caret = Clamp<int>(place, 0, characters.size());
    if (!extending)
        anchor = caret;
    caretMovedAt = Time::UnscaledNow();
}

void TextField::Show() {
    if (display)
        display->SetText(ShownText());
    if (placeholder)
        placeholder->SetEnabled(characters.empty());
}

} // namespace engine
