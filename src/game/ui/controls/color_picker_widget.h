#pragma once

#include "engine/ui/controls/box_slider.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/dialogs/ui_base_widget.h"

namespace game {

enum class ColorPickerUIElementType { NONE, SV, HUE, ALPHA };
enum class ColorValues { R, G, B, A, Hue, Saturation, Value };

/// One colour, edited by shade, hue, opacity or its hexadecimal text on a panel that opens and closes. While that
/// is open it takes the back key.
class ColorPickerWidget final : public UIBaseWidget, public IFocusedUIItem {
public:
    /// For `kit::Widget`.
    static void Layout(ColorPickerWidget& picker);

    Color CurrentColor() const { return color; }
    /// Announces it, if it differs.
    void SetCurrentColor(Color value);
    /// The controls raise nothing as they move to it.
    void SetColorWithoutNotify(Color value) { SetCurrentColor(value); }
    float GetValue(ColorValues type) const;
    /// Saturation has `SetSaturation` instead.
    void AssignColor(ColorValues type, float value);
    void SetSaturation(float saturation) { SetHsv({hsv.h, saturation, hsv.v}); }
    void SetBrightness(float brightness) { SetHsv({hsv.h, hsv.s, brightness}); }
    void OnAlphaChanged(float alpha) { AssignColor(ColorValues::A, alpha); }
    /// Moves the controls to the colour.
    void ApplyNewColor(bool notify);

    /// Opens the panel; the selection returns to `previousSelected` when it closes.
    void Show(Ref<Node> previousSelected);
    /// Leaves the inner control if one has been chosen, and else closes the panel.
    void Hide();
    void ShowHide() { IsFocused() ? Hide() : Show(nullptr); }
    void Select(ColorPickerUIElementType type);
    /// The whole widget, with its button.
    void SetActiveColorpicker(bool active);

    bool IsFocused() const override { return panelPickerTransform->IsActive(); }
    void BackButtonAction(bool) override { Hide(); }

    Event<Color> onValueChanged;
    Event<float, float, float> onHSVChanged;
    Event<> onHide;

private:
    void Start() override { ApplyNewColor(false); }
    void SetHsv(Hsv value);
    void OnShadeChanged(Vec2 point) { SetHsv({hsv.h, point.x, point.y}); }
    void OnHueChanged(float hue) { AssignColor(ColorValues::Hue, hue); }
    void OnHexTyped(const std::string& text);
    void SetPanelOpen(bool open);
    /// The button says what it will do.
    void ButtonShowHide(bool isActive);
    /// The opacity slider and the swatch follow the colour.
    void AlphaChanged();
    void AlphaSliderColorChanged();
    /// The colour, and then its hue, saturation and brightness.
    void SendChangedEvent();

    Color color{1, 0, 0};
    Hsv hsv{0, 1, 1};
    ColorPickerUIElementType selectedUIItem = ColorPickerUIElementType::NONE;
    Ref<Node> previousSelectedButton;

    Ref<Node> panelPickerTransform;
    Ref<UiText> buttonText;
    Ref<BoxSlider> svSlider;
    Ref<UiImage> pureHue;
    Ref<Slider> hueSlider;
    Ref<Slider> alphaSlider;
    Ref<UiImage> alphaImageIndicator;
    Ref<TextField> hexField;
};

} // namespace game
