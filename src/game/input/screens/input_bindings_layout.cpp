/*
 * Lays out the dialog for key bindings: two tabs, each with a list that its `RebindSpawn` fills
 * from the templates given here, and one overlay that asks for the new key. The tabs are built
 * first, because the widget that switches them and the overlay both use the references that
 * building fills in.
 */
#include "game/input/hints/ui_button_input_sprite_hint.h"
#include "game/input/rebinding/rebind_widget.h"
#include "game/input/screens/elements/hint_elements.h"
#include "game/input/screens/input_bindings_dialog.h"
#include "game/ui/dialogs/dialog_template.h"

namespace game::kit {
namespace {

void LayoutHeader(BindingSeparatorItemView& header) {
    Build(header, Row({Label().Accent().Into(header.text), Divider().Grow()}).Height(size::smallControl));
}

// The large part of the row starts the rebinding, and the small button at its end resets this
// action alone. The button is a sibling of the clickable part, not a child, so each has its own
// click.
void LayoutRow(RebindActionUI& row) {
    const Element picture = ButtonPicture().With<UIButtonInputSpriteHint>([](UIButtonInputSpriteHint& hint) {
        hint.buttonImage = PartOf<ButtonImage>(hint.GetNode());
    });
    Build(row, Row({
        Clickable(Row({
            Text().OneLine().Grow().Into(row.actionLabel),
            Caption().OneLine().Into(row.bindingText),
            Row({picture}).Justify(Align::End).MinWidth(size::avatar),
        }).Padding(space::loose, 0).Height(size::control)).Grow().OnClick(&RebindActionUI::StartInteractiveRebind),
        IconButton(Icon::Undo, "Reset").Quiet().Muted().OnClick(&RebindActionUI::ResetToDefault),
    }).Gap(space::tight));
}

// The spawner sits on the page itself. It gets the templates and the scheme here, but makes its
// rows only when the dialog calls `Init`.
Element SchemePage(InputSheme scheme) {
    return Column({
        List(),
        Row({
            Caption("Choose an action, then press its new key or button.").Grow(),
            Button("Reset all", Icon::RestartAlt).Small().OnClick(&RebindSpawn::ResetAllBindings),
        }),
    }).Gap(space::loose).Grow().With<RebindSpawn>([scheme](RebindSpawn& tab) {
        tab.shemeToSpawn = scheme;
        tab.headerTemplate = &LayoutHeader;
        tab.rowTemplate = &LayoutRow;
        // Rows go into the scrolled content of the list, not into the page, which also holds the
        // line with "Reset all".
        tab.content = PartOf<ScrollView>(tab.GetNode()).content->GetNode();
    });
}

// Both tabs share this overlay and its prompt, as only one binding is changed at a time. It starts
// inactive and fills the dialog.
void AddOverlay(InputBindingsDialog& dialog) {
    Ref<UiText> prompt;
    Node& overlay = Panel({
        Panel({
            Emblem(Icon::Keyboard),
            Heading().Centered().Into(prompt),
            Caption("Esc or a click leaves it as it is.").Centered(),
        }).Background(color::popUp, theme::radius::panel).Padding(space::wide).Width(size::popUp).At(Anchor::Center),
    }).Background(color::scrim, 0).Edit<UiImage>([](UiImage& scrim) { scrim.outline.reset(); }).Fill().Inactive().AddTo(dialog.GetNode());

    for (const Ref<RebindSpawn>& tab : {dialog.rebindTabKeyboard, dialog.rebindTabGamepad}) {
        tab->rebindOverlay = overlay;
        tab->rebindText = prompt;
    }
}

void Layout(InputBindingsDialog& dialog) {
    const Element tabs = Column({
        TabBar({
            Choice("Keyboard", Icon::Keyboard).OnClick(&RebindWidget::EnableKeyboardTab),
            Choice("Gamepad", Icon::SportsEsports).OnClick(&RebindWidget::EnableGamepadTab),
        }),
        SchemePage(InputSheme::Keyboard).Into(dialog.rebindTabKeyboard),
        SchemePage(InputSheme::Gamepad).Into(dialog.rebindTabGamepad),
    }).Grow().With<RebindWidget>([&dialog](RebindWidget& widget) {
        widget.keyboardTab = dialog.rebindTabKeyboard->GetNode();
        widget.gamepadTab = dialog.rebindTabGamepad->GetNode();
    });
    PopUp(dialog, "Keys and buttons", {tabs}, size::widePopUp);
    // Comes after `PopUp`, which fills in the two tabs that the overlay is given to, and so that
    // the overlay lies over the page.
    AddOverlay(dialog);
}

const DialogTemplate<InputBindingsDialog> registration(&Layout);

} // namespace
} // namespace game::kit
