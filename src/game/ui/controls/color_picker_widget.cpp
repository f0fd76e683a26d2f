/*
 * Keeps one colour in two forms, RGBA and HSV, and moves every control of the panel to it. The
 * controls' handlers end in SetHsv or SetCurrentColor, which update both forms and then call
 * ApplyNewColor to move the controls silently and raise the events. The HSV form is stored rather
 * than worked out each time, because a grey has no hue and would lose the one the player chose.
 * Show and Hide manage the panel, the back key and the selection.
 */
#include "game/ui/controls/color_picker_widget.h"

#include "engine/base/log.h"
#include "engine/ui/events/focus.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

kit::Element Wash(Color from, Color to, float angle) {
    return kit::Element("Wash").With<UiImage>([=](UiImage& image) { image.gradient = {from, to, angle}; });
}

// Six washes side by side, each running over a sixth of the hue circle: the third goes from hue
// 2/6 to 3/6. Each starts at the hue where the last one ended, and with no gap and equal widths
// they read as one strip that matches the hue slider below.
kit::Element Rainbow() {
    kit::Element strip = kit::Row().Gap(0).AlignItems(Align::Stretch).Height(theme::space::normal);
    for (float sixth = 0; sixth < 6; ++sixth)
        strip.Add(Wash(Color::FromHsv({sixth / 6, 1, 1}), Color::FromHsv({(sixth + 1) / 6, 1, 1}), 0).Width(0).Grow());
    return strip;
}

} // namespace

void ColorPickerWidget::Layout(ColorPickerWidget& picker) {
    using namespace kit;
    using Self = ColorPickerWidget;
    // Three layers make the box: the plain hue, white fading out along the saturation axis and
    // black fading out along the brightness axis. Only the lowest one has to change with the hue.
    const Element shades = kit::BoxSlider({Element("Hue").With<UiImage>().Into(picker.pureHue),
                                           Wash(colors::white, colors::white.WithAlpha(0), 0),
                                           Wash(colors::black, colors::black.WithAlpha(0), 90)})
                               .Height(size::tile)
                               .Into(picker.svSlider)
                               .OnChange(&Self::OnShadeChanged);
    const Element hue = kit::Slider().Named("Hue slider").Into(picker.hueSlider).OnChange(&Self::OnHueChanged);
    const Element alpha = kit::Slider("Opacity", 0, 1, 1).Into(picker.alphaSlider).OnChange(&Self::OnAlphaChanged);
    const Element exact = Row({Swatch().Size(size::control).Into(picker.alphaImageIndicator),
                               kit::TextField("#RRGGBB")
                                   .Limit(9)
                                   .Grow()
                                   .Into(picker.hexField)
                                   .On(&engine::TextField::onEndEdit, &Self::OnHexTyped)});
    Build(picker, Column({kit::Button("Show colours", Icon::Palette).Into(picker.buttonText).OnClick(&Self::ShowHide),
                          Card({shades, Column({Rainbow(), hue}).Gap(space::none), alpha, exact})
                              .Inactive()
                              .Into(picker.panelPickerTransform)})
                      .With<UiGroup>());
}

// A colour closer than the tolerance counts as the same and raises nothing, which also swallows
// rounding from the conversions.
void ColorPickerWidget::SetCurrentColor(Color value) {
    if (glm::distance(value.Channels(), color.Channels()) < 1e-5f)
        return;
    // A grey has no hue of its own, so the slider stays where it is.
    const Hsv asked = value.ToHsv();
    hsv = {asked.s > 0 ? asked.h : hsv.h, asked.s, asked.v};
    color = value;
    ApplyNewColor(true);
}

// Compares the HSV values and not the colours, since different ones can give the same colour.
// Going from {0, 0, 1} to {0.5, 0, 1} stays white, but the new hue must be kept for when
// saturation is raised again.
void ColorPickerWidget::SetHsv(Hsv value) {
    if (value.h == hsv.h && value.s == hsv.s && value.v == hsv.v)
        return;
    hsv = value;
    // HSV has no opacity, so the present one is carried over.
    color = Color::FromHsv(hsv, color.a);
    ApplyNewColor(true);
}

// The array stands in the order of ColorValues, and the two must be changed together; a type
// beyond the end throws.
float ColorPickerWidget::GetValue(ColorValues type) const {
    return std::array{color.r, color.g, color.b, color.a, hsv.h, hsv.s, hsv.v}.at(static_cast<size_t>(type));
}

void ColorPickerWidget::AssignColor(ColorValues type, float value) {
    if (type == ColorValues::Hue) {
        SetHsv({value, hsv.s, hsv.v});
    } else if (type == ColorValues::Value) {
        SetBrightness(value);
    } else if (type <= ColorValues::A) {
        // R, G, B and A come first in ColorValues and match the channel order, so A, which is 3,
        // writes channel 3. A new entry put before them would break this.
        Vec4 channels = color.Channels();
        channels[static_cast<int>(type)] = value;
        SetCurrentColor(Color(channels));
    }
}

void ColorPickerWidget::OnHexTyped(const std::string& text) {
    if (text == "#" + color.ToHex())
        return;
    if (const std::optional<Color> typed = Color::FromHex(text))
        SetCurrentColor(*typed);
    else
        LogInfo(
            "hex value is in the wrong format, valid formats are: #RGB, #RGBA, #RRGGBB and #RRGGBBAA (# is optional)");
    // Runs for good and bad text alike. Text that could not be read is replaced by the present
    // colour, and another spelling of the same colour, for which SetCurrentColor does nothing, is
    // put back into the field's usual form.
    ApplyNewColor(false);
}

// All the setters here are silent: a control that announced its move would call its handler and
// come back here. Hue, saturation and brightness are taken from hsv, so the hue slider holds its
// place on a grey.
void ColorPickerWidget::ApplyNewColor(bool notify) {
    svSlider->SetValueSilently({hsv.s, hsv.v});
    // Saturation and brightness stay full, because the white and black washes above this picture
    // supply them.
    pureHue->color = Color::FromHsv({hsv.h, 1, 1});
    hueSlider->SetValueSilently(hsv.h);
    AlphaChanged();
    hexField->SetTextSilently("#" + color.ToHex());
    if (notify)
        SendChangedEvent();
}

void ColorPickerWidget::AlphaChanged() {
    alphaSlider->SetValueSilently(color.a);
    AlphaSliderColorChanged();
}

void ColorPickerWidget::AlphaSliderColorChanged() {
    alphaImageIndicator->color = color;
}

void ColorPickerWidget::SendChangedEvent() {
    onValueChanged.Raise(color);
    onHSVChanged.Raise(hsv.h, hsv.s, hsv.v);
}

void ColorPickerWidget::SetPanelOpen(bool open) {
    panelPickerTransform->SetActive(open);
    ButtonShowHide(open);
}

void ColorPickerWidget::ButtonShowHide(bool isActive) {
    buttonText->SetText(isActive ? "Hide colours" : "Show colours");
}

void ColorPickerWidget::Show(Ref<Node> previousSelected) {
    previousSelectedButton = previousSelected;
    // Cleared so that the first Hide closes the panel instead of stepping out of a control chosen
    // during an earlier visit.
    selectedUIItem = ColorPickerUIElementType::NONE;
    SetPanelOpen(true);
    svSlider->Select();
    UI().SetFocusedUIItem(*this);
}

void ColorPickerWidget::Hide() {
    // Closing can take two calls. After Select(HUE), the first resets the choice and goes back to
    // the shade box; the second finds NONE and closes the panel.
    if (std::exchange(selectedUIItem, ColorPickerUIElementType::NONE) != ColorPickerUIElementType::NONE)
        return svSlider->Select();
    SetPanelOpen(false);
    UI().RemoveFocusedUIItem(*this);
    // The node is used once and forgotten. ShowHide passes null, and then the selection is left
    // alone.
    if (const Ref<Node> previous = std::exchange(previousSelectedButton, nullptr))
        Focus::Get().Select(previous);
}

void ColorPickerWidget::Select(ColorPickerUIElementType type) {
    selectedUIItem = type;
    if (type == ColorPickerUIElementType::SV)
        svSlider->Select();
    else if (type == ColorPickerUIElementType::HUE)
        hueSlider->Select();
    else
        Focus::Get().Select(nullptr);
}

void ColorPickerWidget::SetActiveColorpicker(bool active) {
    if (active)
        return ShowWitoutNotify();
    onHide.Raise();
    // Named with its class, since the picker's own Hide only steps out of a control or closes the
    // panel.
    UIBaseWidget::Hide();
}

} // namespace game
