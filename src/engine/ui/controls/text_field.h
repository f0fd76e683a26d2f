#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

class UiText;

/// Takes text from the keyboard while it is being edited, which begins when it is selected, clicked or submitted.
/// With a gamepad, Submit starts and ends spelling: up and down change a letter, right adds one, left removes it.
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

    void OnMove(Direction direction) override;
    void BeforePaint(Painter& painter) override;

    Ref<UiText> display; ///< its parent should clip
    Ref<Graphic> placeholder;
    Content content = Content::Any;
    int characterLimit = 0; ///< 0 for none
    bool multiline = false;
    bool readOnly = false;
    Color caretColor = colors::white;

    Event<const std::string&> onValueChanged;
    /// The player pressed Enter; comes before `onEndEdit`.
    Event<const std::string&> onSubmit;
    Event<const std::string&> onEndEdit;

protected:
    bool ShowsFocus() const override { return editing || Selectable::ShowsFocus(); }

private:
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void OnSelect() override { BeginEditing(); }
    void OnDeselect() override { EndEditing(); }
    void OnSubmit() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    bool TakesKeys() const;
    void OnText(const std::string& typed);
    void OnKeyStroke(const InputControl& key);
    void HandleShortcut(std::string_view key);
    void HandleCaretKey(std::string_view key, bool extending);
    void Spell(Direction direction);

    void ReplaceSelection(std::u32string_view inserted);
    bool Accepts(char32_t character, size_t place) const;
    void Insert(std::u32string_view inserted);
    void Erase(int step);
    void MoveCaret(int place, bool extending);
    void Show();

    std::u32string characters;
    int caret = 0;
    int anchor = 0; ///< the other end of the selection
    bool editing = false;
    bool spelling = false;
    long beganInFrame = -1;
    double caretMovedAt = 0;
};

} // namespace engine
