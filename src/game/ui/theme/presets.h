#pragma once

#include "engine/base/json/codecs.h"
#include "engine/math/math_json.h"
#include "engine/scene/node_tweens.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/handlers.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/prelude.h"

namespace game {

/// Shared values for the looks that the theme's colours and type do not cover. The presets of the kit's controls are
/// read from content once, "ui_presets.json", and never changed; many controls share each.

/// One movement of a control or of its picture. In content it is an object whose one key names its kind: "Color",
/// "Scale" or "Rotate".
struct UIAnimationPressetBase {
    virtual ~UIAnimationPressetBase() = default;

    /// Moves the node, and then the picture; either may be missing.
    void PlayAnimation(Ref<Node> node, Ref<UiImage> image) const;
    virtual void PlayAnimationTransform(Ref<Node>) const {}
    virtual void PlayAnimationImage(Ref<UiImage>) const {}

    void Describe(Fields& fields);

    float duration = 0;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;

protected:
    void Shape(const Tween& tween) const { tween.SetEase(ease).SetLoops(loops, loopType); }
};

struct UIAnimationColorPresset : UIAnimationPressetBase {
    void PlayAnimationImage(Ref<UiImage> image) const override;
    void Describe(Fields& fields);

    Color color;
};

struct UIAnimationScalePresset : UIAnimationPressetBase {
    void PlayAnimationTransform(Ref<Node> node) const override;
    void Describe(Fields& fields);

    Vec3 scale{1};
};

struct UIAnimationRotatePresset : UIAnimationPressetBase {
    void PlayAnimationTransform(Ref<Node> node) const override;
    void Describe(Fields& fields);

    Vec3 angles; ///< where it ends, or how far it shakes
    Turn rotateMode = Turn::Beyond360;
    bool isShakeRotation = false;
    int shakeVibratio = 10; ///< swings a second
};

/// Each list takes over from whatever was moving the node and the image.
struct UIAnimationsGroupPresset {
    using Animations = std::vector<std::shared_ptr<const UIAnimationPressetBase>>;

    void PlaySelectAnimation(Ref<Node> node, Ref<UiImage> image) const;
    void PlayDeselectAnimation(Ref<Node> node, Ref<UiImage> image) const;
    void Describe(Fields& fields);

    Animations onSelectAnimations;
    Animations onDeselectAnimations;
};

} // namespace game

template <>
struct engine::JsonCodec<std::shared_ptr<const game::UIAnimationPressetBase>> {
    static Json Write(const std::shared_ptr<const game::UIAnimationPressetBase>& value, const JsonSettings& settings);
    static void Read(const Json& json, std::shared_ptr<const game::UIAnimationPressetBase>& value,
                     const JsonSettings& settings);
};

namespace game {

/// The sounds of a control, by the addresses of their clips; a missing one is silence.
struct UISoundPresset {
    void PlaySubmitSound() const;
    /// `isFirstSound`: the control was selected for the player as it appeared, which may stay silent.
    void PlaySelectSound(bool isFirstSound) const;
    void PlayDeselectSound() const;
    void Describe(Fields& fields);

    bool skipFirstSoundAfterInstance = true;
    std::string onSubmitAudioClip;
    std::string onSelectAudioClip;
    std::string onDeselectAudioClip;
};

/// How a button looks and sounds. The tints and the selection frame come from the theme, by the control's emphasis
/// and corners; content gives the rest.
struct UIButtonPresset {
    void PlaySelectAnimations(Ref<Node> node, Ref<UiImage> mainImg) const;
    void PlayDeselectAnimations(Ref<Node> node, Ref<UiImage> mainImg) const;
    void PlaySelectSound(bool isFirstSound) const;
    void PlayDeselectSound() const;
    void Describe(Fields& fields);

    ColorBlock colors;
    Selectable::FocusFrame selectorSprite; ///< none for no frame
    std::optional<UIAnimationsGroupPresset> groupAnimations;
    std::string sounds; ///< the name of its sound preset
};

/// A toggle's face is tinted as a button's; its mark and the mark's background move on their own.
struct UITogglePresset : UIButtonPresset {
    void Describe(Fields& fields);

    std::optional<UIAnimationsGroupPresset> groupAnimationsBackground;
    std::optional<UIAnimationsGroupPresset> groupAnimationsCheckmark;
};

/// A rounded shape, in content {"radius": 14} or {"round": true} for a circle or a pill.
struct PresetShape {
    float radius = 0;
    bool round = false;

    Sprite ToSprite() const { return Sprite::Rounded(round ? infinity : radius); }
    void Describe(Fields& fields);
};

/// The parts of a slider: the filled part of its track, the knob, the track and the panel around it.
struct UISliderPresset {
    using Shape = PresetShape;

    void Describe(Fields& fields);

    Selectable::FocusFrame selectorSprite;
    ColorBlock animateColors;
    Color fillColor;
    std::optional<Shape> fillSprite;
    Color handleColor;
    std::optional<Shape> handleSprite;
    std::optional<Shape> backgroundSprite;
    Color backgroundColor;
    std::optional<Shape> sliderPanelSprite;
    Color sliderPanelColor;
    std::optional<UIAnimationsGroupPresset> groupAnimationsHandle;
    std::optional<UIAnimationsGroupPresset> groupAnimationsSliderPanel;
};

/// The kit's presets, by name, as content gives them. A name that content lacks is a fault of the kit's.
struct UIPresets {
    static const UIPresets& Get();
    const UISoundPresset& Sound(std::string_view name) const;
    const UIButtonPresset& Button(std::string_view name) const;
    const UITogglePresset& Toggle(std::string_view name) const;
    const UISliderPresset& Slider(std::string_view name) const;
    void Describe(Fields& fields);

    std::map<std::string, UISoundPresset, std::less<>> sounds;
    std::map<std::string, UIButtonPresset, std::less<>> buttons;
    std::map<std::string, UITogglePresset, std::less<>> toggles;
    std::map<std::string, UISliderPresset, std::less<>> sliders;
};

/// Plays such a group as its control gains and loses the selection.
class SelectionAnimator final : public Component, public SelectionHandler {
public:
    UIAnimationsGroupPresset groupAnimations;
    Ref<UiImage> mainImg;

private:
    void OnSelect() override { groupAnimations.PlaySelectAnimation(GetNode(), mainImg); }
    void OnDeselect() override { groupAnimations.PlayDeselectAnimation(GetNode(), mainImg); }
};

/// Drives the gradient of an image. Its colours are set once; it does not animate them.
class GradientAnimatior final : public Component {
public:
    /// Lays the gradient from left to right. The duration is not used.
    void Init(Ref<UiImage> gradient, Color color1, Color color2, float animationDuration);

    Ref<UiImage> gradient;
};

/// Asks for the scene behind the screens to be drawn blurred while its picture is visible.
class KawaseBlurController final : public Component {
    void LateUpdate() override;
    void OnDisable() override { SetVisible(false); }
    void SetVisible(bool visible);

    bool blurring = false;
};

enum class BackgroundPressetType { None, Gradient, GradientAnimation, Blur };

/// Everything about how one picture looks, to be shared by many.
struct UIImagePreset {
    /// False, with a warning, for a node without an image.
    bool ApplyPreset(Node& node, bool renameSceneObject) const;
    /// The image's gradient, which it is given when it has none.
    static UiImage::Gradient& AddGradient(UiImage& image);
    /// Once for each image, however often it is asked for.
    static void AddBlurComponent(UiImage& image);

    BackgroundPressetType pressetType = BackgroundPressetType::None;
    std::string sceneObjectName; ///< its node's new name, when renaming is asked for
    Color color{0, 0, 0, 0};     ///< also where a gradient starts
    Color color2{0, 0, 0, 0};    ///< where a gradient ends
    Sprite sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    bool fillClockwise = true;
    int fillOrigin = 0;
    float pixelsPerUnitMultipler = 0; ///< of a sliced or tiled sprite; 0 leaves the image's own
    float animationDuration = 2;      ///< for the gradient's animator
};

/// Applies an image preset to its own node whenever it is enabled.
class UICustomPresetApply final : public Component {
public:
    void ApplyPreset() const;

    bool renameSceneObject = false;
    std::shared_ptr<const UIImagePreset> preset;

private:
    void OnEnable() override { ApplyPreset(); }
};

/// A colour that many screens name. Its value comes from the theme.
struct ColorPressetScriptable {
    Color value = colors::white;
};

/// A word that is compared by which variable it is, not by what it says: a tag.
struct StringVariable {
    std::string value;
};

/// Colours an image, or a text, from such a colour whenever it is enabled.
class UICustomApplyColorPressetImage final : public Component {
public:
    void ApplyColorPresset();

    Ref<UiImage> img;
    std::shared_ptr<const ColorPressetScriptable> presset;

private:
    void OnEnable() override { ApplyColorPresset(); }
};

class UICustomApplyColorPressetText final : public Component {
public:
    void ApplyColorPresset();

    Ref<UiText> text;
    std::shared_ptr<const ColorPressetScriptable> presset;

private:
    void OnEnable() override { ApplyColorPresset(); }
};

/// A number that a settings screen shows, and that is stored as soon as it is set.
struct SettingsFloatValueScriptable {
    float GetValue() const;
    void SetValue(float value);

    std::string key;
    std::string label;
    float minValue = 0;
    float maxValue = 0;
    float defaultValue = 0;
    Event<float> onChangeListener;
};

struct IconsData {
    std::string id;
    Sprite icon;
    Color color;
};

struct IconsDB {
    /// Whatever the case, and without the blanks around `id`.
    std::optional<IconsData> GetIconById(std::string_view id) const;

    std::vector<IconsData> icons;
};

namespace Mat {
/// Halves go to the even neighbour.
float Round(float value, int digits);
} // namespace Mat

} // namespace game
