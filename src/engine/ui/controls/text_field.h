#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

class OnScreenKeyboard;
class UiText;

/// Takes text from the keyboard while it is being edited, which begins when it is selected, clicked or submitted.
/// When a gamepad submits it, it opens the keys that `buildKeyboard` makes. Without those, the pad spells instead:
/// up and down change a letter, right adds one, left removes it, and Submit ends.
class TextField : public Selectable, public DragHandler, public SubmitHandler {
public:
    enum class Content { Any, Integer, Decimal, Password };

    std::string GetText() const;
    /// What the field would not take from the player is dropped here too.
    void SetText(std::string_view text);
    void SetTextSilently(std::string_view text);

    bool IsEditing() const { return editing; }
    /// Selects it and begins editing.
    void BeginEditing();
    void EndEditing();

    // What the keys of the on-screen keyboard do, as their like on a keyboard would.

    /// What the field would not take is dropped.
    void Type(std::string_view typed);
    void EraseBackwards();
    /// By that many letters; a selection collapses.
    void StepCaret(int step);
    /// As Enter: raises `onSubmit`, on a field of one line, and ends editing.
    void Submit();

    /// As the field shows it: dots for a password.
    std::string ShownText() const;
    /// Marks the caret and the selection on a text that shows `ShownText`, and scrolls it to keep the caret seen.
    void ShowCaretIn(UiText& text) const;
    /// Open while a gamepad types into it.
    Ref<OnScreenKeyboard> Keyboard() const { return keyboard; }

    void OnMove(Direction direction) override;
    void BeforePaint(Painter& painter) override;

    Ref<UiText> display; ///< its parent should clip
    Ref<Graphic> placeholder;
    Content content = Content::Any;
    int characterLimit = 0; ///< 0 for none
    bool multiline = false;
    bool readOnly = false;
    Color caretColor = colors::white;
    /// What is typed here, for the on-screen keyboard's title; its placeholder stands in when this is empty.
    std::string purpose;
    /// Makes an on-screen keyboard, which the field then opens on itself.
    std::function<OnScreenKeyboard&()> buildKeyboard;

    Event<const std::string&> onValueChanged;
    /// The player pressed Enter; comes before `onEndEdit`.
    Event<const std::string&> onSubmit;
    Event<const std::string&> onEndEdit;

protected:
    bool ShowsFocus() const override { return editing || Selectable::ShowsFocus(); }

private:
    friend class OnScreenKeyboard;

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void OnSelect() override { BeginEditing(); }
    void OnDeselect() override;
    void OnSubmit() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    bool TakesKeys() const;
    void OnText(const std::string& typed);
    void OnKeyStroke(const InputControl& key);
    void HandleShortcut(std::string_view key);
    void HandleCaretKey(std::string_view key, bool extending);
    void Spell(Direction direction);
    void OpenKeyboard();

    void ReplaceSelection(std::u32string_view inserted);
    bool Accepts(char32_t character, size_t place) const;
    void Insert(std::u32string_view inserted);
    void Erase(int step);
    void MoveCaret(int place, bool extending);
    void Show();

    Ref<OnScreenKeyboard> keyboard;
    std::u32string characters;
    int caret = 0;
    int anchor = 0; ///< the other end of the selection
    bool editing = false;
    bool spelling = false;
    long beganInFrame = -1;
    double caretMovedAt = 0;
};

} // namespace engine
