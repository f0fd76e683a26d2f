/*
 * Builds the page of the custom decal editor: a scrolling panel with the layers, their buttons,
 * the nudge panel and the colour picker, and a caption with the gestures. It fills the widget
 * references that the dialog's OnOpen uses without checking, so the layout has to run first. Two
 * static objects at the end register the layout and add the editor to the tuning menu.
 */
#include "game/decals/screens/custom_decal_editor_dialog.h"
#include "game/decals/screens/nudge_widget.h"
#include "game/tuning/screens/tuning_dialog.h"
#include "game/ui/controls/color_picker_widget.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game {

void UICustomDecalItem::Layout(UICustomDecalItem& row) {
    using namespace kit;
    // The whole row is the choice: its toggle becomes `selectMask`, which the list sets, and a
    // click anywhere on it runs Click.
    Build(row, Choosable(Row({
                             Label().OneLine().Accent().Into(row.textIndex),
                             Picture().Size(size::smallControl).Into(row.image),
                             Label().Literal().OneLine().Grow().Into(row.textName),
                         }).Padding(space::normal, space::tight))
                   .Into(row.selectMask)
                   .OnClick(&UICustomDecalItem::Click));
}

namespace kit {
namespace {

using Self = UICustomDecalEditorDialog;

/// What fits below the title bar on the lowest screens; the rest scrolls.
constexpr float tallestPanel = 800;

Element LayersList() {
    // The column inside the scroll area becomes the list's `content`, so rebuilding the list
    // destroys the rows but leaves the scroll area standing.
    return Scroll(Column().Gap(space::tight).Do([](Node& node) { OwnerOf<UICustomDecalsListViewWidget>(node).content = node; }))
        .With<UICustomDecalsListViewWidget>([](UICustomDecalsListViewWidget& list) {
            // Needed before the list's first Init, which creates its rows from this template.
            list.itemTemplate = &UICustomDecalItem::Layout;
        });
}

void Layout(Self& dialog) {
    // The layers have a height limit of their own within the panel's limit, so a long list scrolls
    // by itself and leaves room for the buttons below.
    ScenePage(dialog, "Custom decal", {
        Panel({Scroll(Column({
            LayersList().Named("Layers").MaxHeight(size::tile).Into(dialog.decalsWidget),
            EmptyState(Icon::Layers, "Lay pictures over each other to make a decal of your own.").Into(dialog.emptyList),
            Button("Add picture", Icon::Add).Primary().Focused().OnClick(&Self::AddDecal),
            Row({
                Button("Copy", Icon::ContentCopy).Grow().OnClick(&Self::Copy),
                Button("Remove", Icon::Delete).Danger().Grow().OnClick(&Self::Remove),
            }),
            Row({
                Label("Over or under the others").Grow(),
                IconButton(Icon::KeyboardDoubleArrowDown, "Lower").OnClick(&Self::LayerDown),
                IconButton(Icon::KeyboardDoubleArrowUp, "Raise").OnClick(&Self::LayerUp),
            }).Gap(space::tight),
            Widget(&UINudgeWidget::Layout).Into(dialog.nudgeWidget),
            Widget(&ColorPickerWidget::Layout).Into(dialog.buttonColor).On(&ColorPickerWidget::onValueChanged, &Self::OnColor),
        }))}).Width(size::panel).MaxHeight(tallestPanel).At(Anchor::TopLeft, {space::screenEdge, 0}),
        Caption("Drag a picture to move it, pinch to size it and twist to turn it. With a mouse: drag, the wheel to "
                "size, Ctrl and the wheel to turn. The decal is not kept when you leave.")
            .Shadowed().Width(size::sidebar).At(Anchor::BottomRight, {space::screenEdge, space::screenEdge}),
    });
}

const DialogTemplate<Self> registration(&Layout);
// Links the CUSTOM_DECAL entry of the menu, with its title and icon, to this dialog.
const TuningSection section({TuningMenu::CUSTOM_DECAL, "Custom decal", Icon::AutoFixHigh, &TuningDialog::OneWay<Self>});

} // namespace
} // namespace kit
} // namespace game
