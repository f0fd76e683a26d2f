#pragma once

#include "engine/base/event.h"
#include "engine/ui/events/handlers.h"
#include "game/ui/dialogs/ui_base_widget.h"
#include "game/ui/theme/presets.h"

namespace engine {
class Button;
class Slider;
} // namespace engine

namespace game {

class ColorPickerWidget;

/// The camera lock of the editing screens: while it is locked the orbit camera stays where it is, so that a finger
/// on the car moves what is edited and not the view.
class LockPanelButton final : public Component {
public:
    static void Layout(LockPanelButton& button);

    void Click() { Set(!isLock); }
    void Set(bool locked);
    void SetWithoutNotify(bool locked);
    void Unlock() { SetWithoutNotify(false); }
    void SetInteractible();
    void SetNotinteractible();

    Ref<Node> isLockImage;   ///< may be empty
    Ref<Node> isUnlockImage; ///< may be empty
    std::vector<Ref<engine::Button>> buttons;
    bool isLock = false;
    Event<bool> OnChanged;
};

/// A switch drawn as a whole panel, with a mark for on and one for off.
class PanelWithCheckbox final : public Component {
public:
    static void Layout(PanelWithCheckbox& panel);

    void Click() { Set(!isOn); }
    void Set(bool on);
    void SetWithoutNotify(bool on);
    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }

    Ref<Node> isOnImage;  ///< may be empty
    Ref<Node> isOffImage; ///< may be empty
    Ref<UiText> label;
    bool isOn = false;
    Event<bool> OnChanged;
};

/// One tag of the accessory catalogue; choosing it filters the catalogue by it.
class ButtonTagAccessories final : public Component {
public:
    static void Layout(ButtonTagAccessories& button);

    /// Keeps nothing for a tag that is missing or says nothing.
    void Init(std::shared_ptr<const StringVariable> tag, std::function<void(const StringVariable&)> onSelect);
    void SetSelected();
    /// Takes the selection too.
    void SelectWithoutNotify();

    Ref<UiText> label;
    Ref<engine::Button> button;

private:
    std::shared_ptr<const StringVariable> tag;
    std::function<void(const StringVariable&)> onSelectCallback;
};

/// A swatch of one colour that opens the shared colour picker, and tells of every colour chosen there.
class ColorPanel final : public Component {
public:
    static void Layout(ColorPanel& panel);

    void Init(Callback<Color> onColorChanged);
    void Click();
    void OnColorChanged(Color color);
    /// The picker only: neither the swatch nor the callback hears of it.
    void SetColorWithoutNotify(Color color);

    Ref<UiImage> imgColor;
    Ref<ColorPickerWidget> colorPickerWidget;

private:
    void OnEnable() override;
    void OnDisable() override;

    Callback<Color> onColorChangedCallback;
};

/// Hue, saturation and brightness on three sliders, each 0 to 1.
class ColorSlidersPanel final : public Component {
public:
    static void Layout(ColorSlidersPanel& panel);

    /// Hue, saturation, brightness and alpha of a colour; black has no hue.
    static Vec4 FromColor(Color color);

    void SetHue(float hue);
    void SetSaturation(float saturation);
    void SetBrightnes(float brightness);
    void ApplyColor();
    /// The sliders go to the colour, and tell of it.
    void UpdateSliders(Color color);
    /// The hue alone, at full strength and opaque.
    Color GetOnlyCurrentColorWitoutBrightnes() const;

    Ref<engine::Slider> _sliderHue, _sliderSaturation, _sliderBrightnes;
    Ref<UiImage> huePreview; ///< may be empty; shows the pure hue
    Vec4 CurrentColorHSB{0, 0, 1, 1};
    Color CurrentColor = colors::white;
    Event<Color> OnChangeColor;
};

/// A parameter's name and its value on a slider that only shows it.
class ParamNameAndSliderValueWidget final : public UIBaseWidget {
public:
    static void Layout(ParamNameAndSliderValueWidget& row);

    void Init(const std::string& paramName, float value, float maxVal, float minVal);

    Ref<UiText> paramNameText;
    Ref<UiText> paramValueText;
    Ref<engine::Slider> slider;

private:
    using UIBaseWidget::Init;
};

/// A copy of something, shown in a panel of its own and turned by dragging over it.
class Rotate3DObjectViewWidget final : public Component, public PressHandler, public DragHandler {
public:
    static constexpr float sensetivity = 0.5f; ///< degrees per pixel

    /// Shows a copy of `rotationObject`; the original is left alone.
    void Init(const Node& rotationObject, Action onDisableAction);
    void Hide();

    Ref<Node> content;
    Ref<Node> objectForRotate;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { isDragging = false; }
    void OnDrag(const PointerEvent& event) override;
    bool WaitsForThreshold() const override { return false; }

    bool isDragging = false;
    Vec2 lastMousePosition;
    Action onDisableAction;
};

} // namespace game
