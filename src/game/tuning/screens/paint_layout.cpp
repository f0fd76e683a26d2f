/*
 * Builds the paint screen: a panel on the left with the part, finish, colours and settings, and
 * the colour picker at the top right. The layout stores each control in the dialog's refs and
 * binds its changes to the dialog's handlers, while the options, values and palette are left for
 * the dialog to fill on opening.
 */
#include "game/tuning/screens/paint_car_dialog.h"
#include "game/tuning/screens/tuning_dialog.h"
#include "game/ui/controls/color_picker_widget.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/world/cameras/camera_touch_pad.h"

namespace game {

// The swatch is both what is seen and where Select finds the colour, so it has to be stored in
// imageColor.
void VehicleColorPaleteWidgetItemView::Layout(VehicleColorPaleteWidgetItemView& item) {
    using namespace kit;
    Build(item, Clickable(Row({Swatch().Into(item.imageColor)}).Padding(space::none))
                    .Named("Colour")
                    .OnClick(&VehicleColorPaleteWidgetItemView::Select));
}

namespace kit {
namespace {

using Self = PaintCarDialog;

void Layout(Self& dialog) {
    // FillPalette creates one item from this template for each colour it keeps, inside the empty
    // "On the car" grid.
    dialog.colorImageTemplate = &VehicleColorPaleteWidgetItemView::Layout;
    // Two parts of this tree carry rules that the dialog relies on. The colour rows are exclusive,
    // and their handlers ignore the one switched off. The slider and its figure are direct
    // children of one row, because ShowParameter hides the slider's parent: with a wrapper around
    // the slider, the figure would stay visible.
    ScenePage(dialog, "Paint", {
        Panel({
            Field("Part", Dropdown().Named("Part").Focused().Into(dialog.slotDropdown)).OnChange(&Self::OnChangeMaterialSlot),
            Field("Finish", Dropdown().Named("Finish").Into(dialog.materialDropdown))
                .OnChange(&Self::OnMaterialTypeChanged),
            Row({
                Choice("Main colour").Into(dialog.mainColorRow).OnChange(&Self::SelectMainColor)
                    .Add(Swatch().Into(dialog.mainColorSwatch)),
                Choice("Second colour").Into(dialog.secondColorRow).OnChange(&Self::SelectSecondColor)
                    .Add(Swatch().Into(dialog.secondColorSwatch)),
            }).Exclusive(),
            Section("On the car", {Grid(size::smallControl + space::tight).ContentInto(dialog.paletteContent)}),
            Column({
                Field("Setting", Dropdown().Named("Setting").Into(dialog.paramsDropdown))
                    .OnChange(&Self::OnSelectedParamChanged),
                Row({
                    Slider().Named("Amount").Grow().Into(dialog.sliderParams).OnChange(&Self::SliderOnChangeValue),
                    Label().OneLine().Into(dialog.textSliderValue),
                }),
                Widget(&PanelWithCheckbox::Layout)
                    .Named("Keep the aspect")
                    .Edit<PanelWithCheckbox>([](PanelWithCheckbox& panel) { panel.label->SetText("Keep the aspect"); })
                    .Into(dialog.preserveAsectPanel)
                    .On(&PanelWithCheckbox::OnChanged, &Self::OnChangedPreserveAspect),
            }),
        }).Width(size::panel).At(Anchor::Left, {space::screenEdge, 0}),
        Panel({
            Widget(&ColorPickerWidget::Layout).Into(dialog.colorPickerWidget).On(&ColorPickerWidget::onValueChanged,
                                                                               &Self::OnColorChanged),
        }).Width(size::panel).At(Anchor::TopRight, {space::screenEdge, 0}),
    });
    AddTouchPad(dialog);
}

// Constructed during static initialisation, which is how the layout gets tied to the dialog's type
// without a call from here.
const DialogTemplate<Self> registration(&Layout);
const TuningSection section({TuningMenu::PAINT, "Paint", Icon::FormatPaint, &TuningDialog::Returning<Self>});

} // namespace
} // namespace kit
} // namespace game
