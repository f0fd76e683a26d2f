/*
 * Builds the widget trees of the neon screen: one colour of the sequence, the panel that holds the
 * sequence, one set of colours, and the page that embeds them beside the colour picker. Each
 * layout stores the widgets it creates in the refs of the component it builds and ties their
 * events to that component's methods, so the logic reaches the tree through those refs. The two
 * constants at the end are constructed at start-up and pass on the page's layout and the section's
 * menu entry.
 */
#include "engine/ui/controls/toggle.h"
#include "game/tuning/screens/neon_dialog.h"
#include "game/tuning/screens/tuning_dialog.h"
#include "game/ui/controls/color_picker_widget.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/world/cameras/camera_touch_pad.h"

namespace game {

void NeonColorItemView::Layout(NeonColorItemView& item) {
    using namespace kit;
    item.GetNode().name = "NeonColour";
    Build(item, Choosable(Row({Swatch().Into(item.imageColor)}).Padding(space::none))
                    .Into(item.selector)
                    .OnClick(&NeonColorItemView::OnClick));
}

void NeonColorsPanel::Layout(NeonColorsPanel& panel) {
    using namespace kit;
    // The grid below is built empty, so the panel keeps the recipe for the items that fill it as
    // the sequence changes.
    panel.itemTemplate = &NeonColorItemView::Layout;
    Build(panel, Section("Colours", {
                     Grid(size::smallControl + space::tight).ContentInto(panel.content),
                     Row({
                         Button("Add colour", Icon::Add).Named("AddColour").Do([&panel](Node& node) {
                             // The panel holds this button as a plain node, so the node itself is
                             // taken here instead of a control through Into.
                             panel.buttonAddNewColorItem = node;
                         }).OnClick(&NeonColorsPanel::AddNewColorItem),
                         Button("Remove colour", Icon::Delete).Named("RemoveColour").Do([&panel](Node& node) {
                             panel.buttonDeleteColor = node;
                         }).OnClick(&NeonColorsPanel::DeleteCurrentIndexColor),
                     }),
                 }));
}

void ColorPressetItemView::Layout(ColorPressetItemView& item) {
    using namespace kit;
    // Building keeps the node's own name, which is its type's until it is given one.
    item.GetNode().name = "NeonSet";
    // The row starts with no children and no gap: whatever goes into swatches sits edge to edge,
    // as one strip.
    Build(item, Clickable(Row({}).Gap(space::none).ContentInto(item.swatches)).OnClick(&ColorPressetItemView::OnClick));
}

namespace kit {
namespace {

using Self = NeonDialog;

void Layout(Self& dialog) {
    // The "Sets" grid is built empty as well; its items come from this template.
    dialog.presetTemplate = &ColorPressetItemView::Layout;
    // The picker is placed and stored but gets no change handler in this tree, unlike the type
    // choices and the slider.
    ScenePage(dialog, "Neon", {
        Panel({
            Row({Heading("Neon").Grow(), Label().OneLine().Into(dialog.selectedNeonTypeLabel)}),
            TabBar({
                Choice("NONE").Focused().Into(dialog.noneChoice).OnChange(&Self::ChooseNone),
                Choice("STATIC").Into(dialog.staticChoice).OnChange(&Self::ChooseStatic),
                Choice("CUSTOM").Into(dialog.customChoice).OnChange(&Self::ChooseCustom),
            }),
            Widget(&NeonColorsPanel::Layout).Into(dialog.colorsPanel),
            Section("Sets", {Grid(4 * size::smallControl + space::loose).ContentInto(dialog.presetsContent)}).Into(dialog.panelPressets),
            Column({
                Row({
                    Label("COLOR DURATION").Grow(),
                    Label().OneLine().Into(dialog.sliderCurrentValue),
                }),
                Slider().Named("Duration").Into(dialog.sliderValue).OnChange(&Self::OnChangeParam),
            }).Into(dialog.neonParamsPanel),
        }).Width(size::panel).At(Anchor::Left, {space::screenEdge, 0}),
        Panel({
            Widget(&ColorPickerWidget::Layout).Into(dialog.colorPickerWidget),
        }).Width(size::panel).At(Anchor::TopRight, {space::screenEdge, 0}).Into(dialog.colorPickerPanel),
        Row({
            Spacer(),
            Button("Back", Icon::ArrowBack).Styled(Emphasis::Overlay).OnClick(&Self::BackButtonActions),
        }).At(Anchor::BottomEdge),
    });
    AddTouchPad(dialog);
}

// Nothing below calls Layout: this object takes its address during static initialisation, so the
// constructor does the work.
const DialogTemplate<Self> registration(&Layout);
const TuningSection section({TuningMenu::NEON, "Neon", Icon::Flare, &TuningDialog::Returning<Self>});

} // namespace
} // namespace kit
} // namespace game
