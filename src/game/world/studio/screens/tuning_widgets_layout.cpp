/*
 * Builds the node trees of small tuning controls, from a lock button to a set of colour sliders.
 * Each Layout describes its tree with the kit and hands it to Build; Into and Do put the parts in
 * the widget's own fields, while OnClick and OnChange tie input to its methods. Methods that use
 * those fields therefore need Layout to have run first.
 */
#include "game/world/studio/screens/tuning_widgets.h"
#include "game/ui/controls/color_picker_widget.h"
#include "game/ui/kit/kit.h"

namespace game {

// The lock starts open, as only the closed face is Inactive. Both faces share Click, so a press
// counts whichever one shows.
void LockPanelButton::Layout(LockPanelButton& lock) {
    using namespace kit;
    // One face for each state, of which the state shows one.
    Build(lock, Stack({
                    IconButton(Icon::LockOpen, "LockCamera").Into(lock.buttons).OnClick(&LockPanelButton::Click)
                        .Do([&lock](Node& node) { lock.isUnlockImage = node; }),
                    IconButton(Icon::Lock, "UnlockCamera").Primary().Inactive().Into(lock.buttons)
                        .OnClick(&LockPanelButton::Click).Do([&lock](Node& node) { lock.isLockImage = node; }),
                }).Size(size::control));
}

void PanelWithCheckbox::Layout(PanelWithCheckbox& panel) {
    using namespace kit;
    // The Clickable wraps the whole row, so a press on the label counts too. The row starts
    // unchecked, with isOnImage inactive.
    Build(panel, Clickable(Row({
                               Label().Grow().Into(panel.label),
                               Stack({
                                   Symbol(Icon::Circle).Ink(color::faint).Into(panel.isOffImage),
                                   Symbol(Icon::CheckCircle).Accent().Inactive().Into(panel.isOnImage),
                               }).Size(size::icon),
                           }).Padding(space::normal, space::tight))
                     .OnClick(&PanelWithCheckbox::Click));
}

void ButtonTagAccessories::Layout(ButtonTagAccessories& tag) {
    using namespace kit;
    // Button makes its own text, which Into does not reach, so the label is looked up among the
    // button's children.
    Build(tag, Button("", Icon::Sell).Quiet().Into(tag.button).OnClick(&ButtonTagAccessories::SetSelected)
                   .Do([&tag](Node& node) { tag.label = node.GetComponentInChildren<UiText>(); }));
}

void ParamNameAndSliderValueWidget::Layout(ParamNameAndSliderValueWidget& row) {
    using namespace kit;
    // The slider only displays a value: it is disabled and has no OnChange.
    Build(row, Column({
                   Row({Label().Grow().Into(row.paramNameText), Label().OneLine().Into(row.paramValueText)}),
                   Slider().Disabled().Into(row.slider),
               }).Gap(space::tight));
}

void ColorPanel::Layout(ColorPanel& panel) {
    using namespace kit;
    // Into is applied inside the Clickable, so imgColor gets the swatch and not its wrapper.
    Build(panel, Row({
                     Clickable(Swatch().Size(size::control).Into(panel.imgColor)).Named("Colour")
                         .OnClick(&ColorPanel::Click),
                     Widget(&ColorPickerWidget::Layout).Into(panel.colorPickerWidget),
                 }));
}

void ColorSlidersPanel::Layout(ColorSlidersPanel& panel) {
    using namespace kit;
    // Each slider runs from 0 to 1. The start values, hue 0, saturation 0 and brightness 1, stand
    // for white, whatever the hue.
    Build(panel, Column({
                     Row({Slider("Hue", 0, 1, 0).Into(panel._sliderHue).OnChange(&ColorSlidersPanel::SetHue).Grow(),
                          Swatch().Into(panel.huePreview)}),
                     Slider("Saturation", 0, 1, 0).Into(panel._sliderSaturation)
                         .OnChange(&ColorSlidersPanel::SetSaturation),
                     Slider("Brightness", 0, 1, 1).Into(panel._sliderBrightnes)
                         .OnChange(&ColorSlidersPanel::SetBrightnes),
                 }));
}

} // namespace game
