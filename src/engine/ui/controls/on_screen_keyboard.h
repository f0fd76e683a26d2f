#pragma once

#include "engine/ui/controls/button.h"

namespace engine {

class TextField;
class UiText;

/// Keys on the screen that type into one text field, for a player who holds only a gamepad. The field opens it when
/// a pad submits it, and it closes when the field's editing ends. It types through the field, so that the field's
/// limit, content and mask hold as they do for the keyboard. While it is open, keys and pads reach nothing else; the
/// keyboard of the machine still types into the field, and the pad's other buttons are shortcuts (see `OnPadButton`).
///
/// Whoever builds it (see `TextField::buildKeyboard`) gives it its frame and the builders of its rows and keys; the
/// keyboard lays out the keys that suit the field, and destroys its node when it closes.
class OnScreenKeyboard final : public UiPart, public CancelHandler {
public:
    enum class KeyKind { Character, Shift, CapsLock, Symbols, Space, Backspace, Left, Right, NewLine, Cancel, Done };
    struct Key {
        KeyKind kind = KeyKind::Character;
        float width = 1; ///< in widths of a character key
    };
    /// Builds an empty row at the end of `rows`.
    using RowBuilder = std::function<Node&(Node& rows)>;
    /// Builds the button of a key at the end of the row. The first text of a character key or of the symbols key
    /// is its caption, which the keyboard writes.
    using KeyBuilder = std::function<Button&(Node& row, const Key& key)>;
    /// Shows a key that switches a mode (shift, caps lock, symbols) as on or off.
    using KeyLighter = std::function<void(Button& key, bool on)>;

    /// Lays out the keys for that field and takes the selection.
    void Open(TextField& target);
    /// Leaves the field as it is now, and gives the selection back to it.
    void Close();
    /// As the Done key: closes, and submits the field as Enter would.
    void Finish();

    /// The buttons of the keys of that kind, in the order in which they stand.
    std::vector<Ref<Button>> KeysOf(KeyKind kind) const;
    /// The character key that types this now, if any.
    Ref<Button> KeyFor(char32_t character) const;

    Ref<UiRect> panel;   ///< the keys' frame: it is moved to the top of the screen when the field lies low
    Ref<Node> rows;      ///< within the panel
    Ref<UiText> preview; ///< shows the field's text as the field shows it, with the caret
    Ref<UiText> title;   ///< gets the field's `purpose`, or else its placeholder
    RowBuilder buildRow;
    KeyBuilder buildKey;
    KeyLighter lightKey;

private:
    struct Placed {
        Ref<Button> button;
        KeyKind kind;
        int row = 0;
        int column = 0; ///< among the row's characters
    };

    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void BeforePaint(Painter& painter) override;
    void OnCancel() override;

    void Build();
    void LaySheet();
    char32_t CharacterOf(const Placed& key) const;
    void Press(const Placed& key);
    void Type(char32_t character);
    void ShowFaces();
    void Place();
    void OnPadButton(const InputControl& control);
    void Abandon();

    Ref<TextField> field;
    std::string before; ///< what Cancel brings back
    std::vector<Placed> keys;
    bool numeric = false;
    bool shifted = false; ///< for the next letter
    bool capsLock = false;
    bool symbols = false;
    bool closing = false;
};

} // namespace engine
