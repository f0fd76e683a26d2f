/*
 * Lays out the on-screen keyboard and hands its parts to an engine::OnScreenKeyboard component.
 * BuildKeyboard makes the fixed frame, a title and preview line above an empty column for the
 * rows, then gives the component pointers to BuildRow, BuildKey and LightKey. The keys are thus
 * made through those callbacks: a row first, then keys added to it, each drawn from what FaceOf
 * says of its kind.
 */
#include "game/ui/kit/keyboard.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/on_screen_keyboard.h"
#include "engine/ui/events/focus_scope.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_group.h"
#include "game/ui/kit/containers.h"
#include "game/ui/kit/content.h"
#include "game/ui/kit/controls.h"
#include "game/ui/kit/styled_controls.h"

namespace game::kit {
namespace {

using engine::OnScreenKeyboard;
using enum OnScreenKeyboard::KeyKind;

struct Face {
    std::string name;
    Icon icon = Icon::None;
    bool lettered = false; ///< shows its name beside the icon
};

// A kind without a case ends in an empty face, which BuildKey shows as a blank label.
Face FaceOf(OnScreenKeyboard::KeyKind kind) {
    switch (kind) {
    case Character: return {"Key"};
    case Shift: return {"Shift", Icon::ArrowUpward};
    case CapsLock: return {"CapsLock", Icon::KeyboardCapslock};
    case Symbols: return {"Symbols"};
    case Space: return {"Space", Icon::SpaceBar};
    case Backspace: return {"Backspace", Icon::Backspace};
    case Left: return {"Left", Icon::KeyboardArrowLeft};
    case Right: return {"Right", Icon::KeyboardArrowRight};
    case NewLine: return {"NewLine", Icon::KeyboardReturn};
    case Cancel: return {"Cancel", Icon::Close, true};
    case Done: return {"Done", Icon::Check, true};
    }
    return {};
}

Node& BuildRow(Node& rows) {
    return Row().Gap(space::tight).Justify(Align::Center).AddTo(rows);
}

engine::Button& BuildKey(Node& row, const OnScreenKeyboard::Key& key) {
    const Face face = FaceOf(key.kind);
    Elements parts;
    if (face.icon != Icon::None)
        parts.push_back(Symbol(face.icon));
    // A key without an icon gets a label even though it starts empty, so that it does carry a
    // text; Shift has its icon alone, and Done both icon and name.
    if (face.icon == Icon::None || face.lettered)
        parts.push_back(Label(face.lettered ? face.name : "").OneLine());
    // A wide key also takes in the gaps it spans, so that it lines up with narrower ones in
    // another row: a width of 2 gives two controls plus one gap, a width of 1 just one control.
    const float width = key.width * size::control + (key.width - 1) * space::tight;
    Element button =
        Row(parts).Named(face.name).Gap(space::tight).Justify(Align::Center).Size(width, size::smallControl);
    // The Button goes on first, because UIButtonClickSound looks for one on its node as it wakes
    // and stays silent without it.
    button.With<engine::Button>().With<UIButtonClickSound>();
    const Emphasis emphasis = key.kind == Done ? Emphasis::Primary : Emphasis::Ordinary;
    return PartOf<engine::Button>(Dress(button, emphasis).AddTo(row));
}

// Off means Ordinary, the emphasis that BuildKey gives to all kinds but Done.
void LightKey(engine::Button& key, bool on) {
    SetEmphasis(key.GetNode(), on ? Emphasis::Chosen : Emphasis::Ordinary);
}

} // namespace

OnScreenKeyboard& BuildKeyboard() {
    Node& root = Canvas::Create("On-screen keyboard", theme::order::keyboard).GetNode();
    const Element preview = Stack({Text().Named("Preview").OneLine().Literal()}).Clipped().Grow();
    const Element line = Row({Label().Named("Title").Muted().OneLine(), preview})
                             .Named("Line")
                             .Gap(space::normal)
                             .Padding(space::normal, 0)
                             .Height(size::smallControl)
                             .Background(color::well, theme::radius::control);
    const Element panel = Panel({line, Column().Named("Rows").Gap(space::tight)})
                              .Named("Keys")
                              .Gap(space::normal)
                              .Background(color::popUp, theme::radius::panel)
                              .AlignSelf(Align::Center)
                              .At(Anchor::Bottom, {0, space::screenEdge});
    Element sheet = Stack({panel}).With<FocusScope>().With<UiGroup>().With<OnScreenKeyboard>();
    sheet.BuildOn(root);

    OnScreenKeyboard& keyboard = *root.GetComponent<OnScreenKeyboard>();
    // These lookups go by the names given in the layout above, so a node renamed there must be
    // renamed here too.
    keyboard.panel = UiRect::Of(*root.FindDescendant("Keys"));
    keyboard.rows = root.FindDescendant("Rows");
    keyboard.preview = root.FindDescendant("Preview")->GetComponent<UiText>();
    keyboard.title = root.FindDescendant("Title")->GetComponent<UiText>();
    keyboard.buildRow = &BuildRow;
    keyboard.buildKey = &BuildKey;
    keyboard.lightKey = &LightKey;
    return keyboard;
}

} // namespace game::kit
