/*
 * Plays the animations and sounds of interface controls from presets that are read once from
 * ui_presets.json. A button preset holds its animations itself but only names its sounds, so these
 * are looked up in the shared table when they play. Image presets work apart from that: they copy
 * their fields onto an image and may add a gradient or a blur. The codec at the end stores each
 * animation as an object whose single key names its kind, and that key decides which class is
 * built on reading.
 */
#include "game/ui/theme/presets.h"

#include "engine/base/json/content.h"
#include "engine/base/log.h"
#include "engine/base/text/enum_name.h"
#include "engine/base/text/text.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_group.h"
#include "game/core/storage/setting.h"
#include "game/ui/theme/interface_sounds.h"

namespace game {
namespace {

void Play(const UIAnimationsGroupPresset::Animations& animations, Ref<Node> node, Ref<UiImage> image) {
    // Whatever still runs on the two targets is stopped first, or a select and a deselect
    // animation would pull at the same values. An empty list therefore still stops the old ones.
    if (node)
        KillTweens(*node);
    if (image)
        KillTweens(*image);
    for (const auto& animation : animations)
        animation->PlayAnimation(node, image);
}

} // namespace

// Each target goes to its own hook: the colour preset overrides the one for the image, scale and
// rotation the one for the node.
void UIAnimationPressetBase::PlayAnimation(Ref<Node> node, Ref<UiImage> image) const {
    PlayAnimationTransform(node);
    PlayAnimationImage(image);
}

void UIAnimationPressetBase::Describe(Fields& fields) {
    fields("duration", duration);
    fields("ease", ease);
    fields("loopType", loopType);
    fields("loops", loops);
}

void UIAnimationColorPresset::PlayAnimationImage(Ref<UiImage> image) const {
    if (image)
        Shape(TweenField(*image, image->color, color, duration));
}

void UIAnimationColorPresset::Describe(Fields& fields) {
    UIAnimationPressetBase::Describe(fields);
    fields("color", color);
}

void UIAnimationScalePresset::PlayAnimationTransform(Ref<Node> node) const {
    if (node)
        Shape(TweenScale(*node, scale, duration));
}

void UIAnimationScalePresset::Describe(Fields& fields) {
    fields("scale", scale);
    UIAnimationPressetBase::Describe(fields);
}

void UIAnimationRotatePresset::Describe(Fields& fields) {
    fields("angles", angles);
    UIAnimationPressetBase::Describe(fields);
    fields("rotateMode", rotateMode);
    fields("isShakeRotation", isShakeRotation);
    fields("shakeVibratio", shakeVibratio);
}

void UIAnimationRotatePresset::PlayAnimationTransform(Ref<Node> node) const {
    if (!node)
        return;
    LogInfo("Rotate animation");
    if (!isShakeRotation)
        return Shape(TweenLocalEulerAngles(*node, angles, duration, rotateMode));
    // The sine crosses zero whenever t * swings is whole: a vibratio of 10 over 0.5 seconds gives
    // 5 half swings.
    const float swings = static_cast<float>(shakeVibratio) * duration;
    // Every step starts from the rotation the node had at this call, so the offsets do not add up.
    // The factor 1 - t shrinks them to nothing at t = 1, where the node is back at rest.
    Shape(TweenBetween(*node, 0.0f, 1, duration, [node, swings, rest = node->LocalRotation(), reach = angles](float t) {
        node->SetLocalRotation(rest * FromEuler(reach * std::sin(t * swings * pi) * (1 - t)));
    }));
}

void UIAnimationsGroupPresset::PlaySelectAnimation(Ref<Node> node, Ref<UiImage> image) const {
    Play(onSelectAnimations, node, image);
}

void UIAnimationsGroupPresset::PlayDeselectAnimation(Ref<Node> node, Ref<UiImage> image) const {
    Play(onDeselectAnimations, node, image);
}

void UIAnimationsGroupPresset::Describe(Fields& fields) {
    fields("OnSelectAnimations", onSelectAnimations);
    fields("OnDeselectAnimations", onDeselectAnimations);
}

void UISoundPresset::PlaySubmitSound() const {
    if (!onSubmitAudioClip.empty())
        theme::Play(onSubmitAudioClip);
}

void UISoundPresset::PlaySelectSound(bool isFirstSound) const {
    // The first sound is held back only when the caller says it is the first and the preset asks
    // for skipping; later ones need just a clip.
    if (!(isFirstSound && skipFirstSoundAfterInstance) && !onSelectAudioClip.empty())
        theme::Play(onSelectAudioClip);
}

void UISoundPresset::PlayDeselectSound() const {
    if (!onDeselectAudioClip.empty())
        theme::Play(onDeselectAudioClip);
}

void UISoundPresset::Describe(Fields& fields) {
    fields("skipFirstSoundAfterInstance", skipFirstSoundAfterInstance);
    fields("OnSubmitAudioClip", onSubmitAudioClip);
    fields("OnSelectAudioClip", onSelectAudioClip);
    fields("OnDeselectAudioClip", onDeselectAudioClip);
}

void UIButtonPresset::PlaySelectAnimations(Ref<Node> node, Ref<UiImage> mainImg) const {
    if (groupAnimations)
        groupAnimations->PlaySelectAnimation(node, mainImg);
}

void UIButtonPresset::PlayDeselectAnimations(Ref<Node> node, Ref<UiImage> mainImg) const {
    if (groupAnimations)
        groupAnimations->PlayDeselectAnimation(node, mainImg);
}

void UIButtonPresset::PlaySelectSound(bool isFirstSound) const {
    // An empty name means silence. Any other must exist, since Sound throws for an unknown one;
    // UIPresets::Get has already checked this for the buttons in the file.
    if (!sounds.empty())
        UIPresets::Get().Sound(sounds).PlaySelectSound(isFirstSound);
}

void UIButtonPresset::PlayDeselectSound() const {
    if (!sounds.empty())
        UIPresets::Get().Sound(sounds).PlayDeselectSound();
}

void UIButtonPresset::Describe(Fields& fields) {
    fields("GroupAnimations", groupAnimations);
    fields("sounds", sounds);
}

void UITogglePresset::Describe(Fields& fields) {
    fields("sounds", sounds);
    fields("GroupAnimationsBackground", groupAnimationsBackground);
    fields("GroupAnimationsCheckmark", groupAnimationsCheckmark);
}

void PresetShape::Describe(Fields& fields) {
    fields("radius", radius);
    fields("round", round);
}

void UISliderPresset::Describe(Fields& fields) {
    fields("FillSprite", fillSprite);
    fields("HandleSprite", handleSprite);
    fields("BackgroundSprite", backgroundSprite);
    fields("SliderPanelSprite", sliderPanelSprite);
    fields("GroupAnimationsHandle", groupAnimationsHandle);
    fields("GroupAnimationsSliderPanel", groupAnimationsSliderPanel);
}

const UIPresets& UIPresets::Get() {
    // Filled at the first call. If that throws, the static stays uninitialised and the next call
    // reads the file again.
    static const UIPresets pressets = [] {
        auto read = ReadContent<UIPresets>("ui_presets.json");
        // Checked while loading, so that a misspelt name fails at once and not when somebody first
        // selects the button.
        for (const auto& [name, button] : read.buttons)
            if (!button.sounds.empty() && !read.sounds.contains(button.sounds))
                throw Error("ui_presets.json: the button preset {} names the sounds {}, which are not there", name,
                            button.sounds);
        return read;
    }();
    return pressets;
}

namespace {

// Gives a reference into the map, not a copy, so it is valid as long as the presets are; those
// from UIPresets::Get last until the program ends. A missing name throws instead of yielding an
// empty preset.
template <class Map>
const auto& Named(const Map& presets, std::string_view kind, std::string_view name) {
    const auto found = presets.find(name);
    if (found == presets.end())
        throw Error("ui_presets.json has no {} preset {}", kind, name);
    return found->second;
}

} // namespace

const UISoundPresset& UIPresets::Sound(std::string_view name) const {
    return Named(sounds, "sound", name);
}

const UIButtonPresset& UIPresets::Button(std::string_view name) const {
    return Named(buttons, "button", name);
}

const UITogglePresset& UIPresets::Toggle(std::string_view name) const {
    return Named(toggles, "toggle", name);
}

const UISliderPresset& UIPresets::Slider(std::string_view name) const {
    return Named(sliders, "slider", name);
}

void UIPresets::Describe(Fields& fields) {
    fields("sounds", sounds);
    fields("buttons", buttons);
    fields("toggles", toggles);
    fields("sliders", sliders);
}

void GradientAnimatior::Init(Ref<UiImage> image, Color color1, Color color2, float) {
    gradient = image;
    // The member `gradient` is the image that carries the gradient. Whatever gradient it had is
    // replaced whole.
    gradient->gradient = UiImage::Gradient{color1, color2, 0};
}

void KawaseBlurController::LateUpdate() {
    const Ref<UiRect> rect = GetNode().GetComponent<UiRect>();
    // Asked anew each frame, so the blur follows a group as it fades: at an alpha of 0, or without
    // a UiRect, it no longer counts.
    SetVisible(rect && UiGroup::StateOf(*rect).alpha > 0);
}

void KawaseBlurController::SetVisible(bool visible) {
    Renderer* const renderer = Renderer::Find();
    // The renderer keeps one count for all controllers, so each must add and take away in pairs.
    // Visible, visible, hidden gives +1, nothing, -1. The renderer is tested first: without one,
    // `blurring` keeps its old value and the change is still made once there is one.
    if (!renderer || std::exchange(blurring, visible) == visible)
        return;
    renderer->backdropBlurs += visible ? 1 : -1;
}

bool UIImagePreset::ApplyPreset(Node& node, bool renameSceneObject) const {
    const Ref<UiImage> image = node.GetComponent<UiImage>();
    // Tested before anything is written, so a false result means that the node is unchanged.
    if (!image) {
        LogWarning("Parent must have a Image Component to apply this Image Preset");
        return false;
    }
    image->color = color;
    image->sprite = sprite;
    image->type = type;
    image->preserveAspect = preserveAspect;
    image->fillCenter = fillCenter;
    image->fillMethod = fillMethod;
    image->fillAmount = fillAmount;
    image->fillClockwise = fillClockwise;
    image->fillOrigin = fillOrigin;
    if (pixelsPerUnitMultipler > 0) // a preset made before the field existed holds 0, which would draw nothing
        image->texelsPerUnit = pixelsPerUnitMultipler;
    if (renameSceneObject && !sceneObjectName.empty())
        node.name = sceneObjectName;

    switch (pressetType) {
    case BackgroundPressetType::None: break;
    case BackgroundPressetType::Gradient: {
        UiImage::Gradient& gradient = AddGradient(*image);
        // The preset's first colour serves twice, as the image's own colour above and as the start
        // of the gradient.
        gradient.from = color;
        gradient.to = color2;
        break;
    }
    case BackgroundPressetType::GradientAnimation:
        AddGradient(*image);
        node.AddComponent<GradientAnimatior>().Init(image, color, color2, animationDuration);
        break;
    case BackgroundPressetType::Blur: AddBlurComponent(*image); break;
    }
    return true;
}

UiImage::Gradient& UIImagePreset::AddGradient(UiImage& image) {
    // A gradient that is already there keeps its other values, and the caller changes only what it
    // sets. The reference points into the image, so it must not outlive it.
    if (!image.gradient)
        image.gradient = UiImage::Gradient{};
    return *image.gradient;
}

void UIImagePreset::AddBlurComponent(UiImage& image) {
    // Applying a blur preset twice leaves one controller, and so one blur in the renderer's count.
    image.GetNode().GetOrAddComponent<KawaseBlurController>();
}

void UICustomPresetApply::ApplyPreset() const {
    if (preset)
        preset->ApplyPreset(GetNode(), renameSceneObject);
}

void UICustomApplyColorPressetImage::ApplyColorPresset() {
    if (img && presset)
        img->color = presset->value;
}

void UICustomApplyColorPressetText::ApplyColorPresset() {
    if (text && presset)
        text->color = presset->value;
}

float SettingsFloatValueScriptable::GetValue() const {
    // Built on the spot, here and in SetValue, from the same key and default, so reading and
    // writing mean the same setting.
    return Setting<float>{key.c_str(), defaultValue}.Get();
}

void SettingsFloatValueScriptable::SetValue(float value) {
    Setting<float>{key.c_str(), defaultValue}.Set(value);
    // Raised after the value is set, so a listener that reads the setting finds the new one. The
    // old value is not compared, so setting the same one again raises it too.
    onChangeListener.Raise(value);
}

std::optional<IconsData> IconsDB::GetIconById(std::string_view id) const {
    // Letter case does not matter, nor do spaces around the id asked for: " CAR " finds "car".
    // With repeated ids the first in the list wins.
    const auto found =
        std::ranges::find_if(icons, [&](const IconsData& each) { return EqualsIgnoringCase(each.id, Trim(id)); });
    // The icon is copied out, so the result does not depend on the list staying as it is.
    return found != icons.end() ? std::optional(*found) : std::nullopt;
}

float Mat::Round(float value, int digits) {
    // Rounding 1.26 to 1 digit goes through 12.6 and 13 to 1.3. Negative digits round to tens or
    // hundreds. In the default rounding mode a half goes to the even neighbour: 2.5 to 0 digits
    // gives 2.
    const float scale = std::pow(10.0f, static_cast<float>(digits));
    return std::nearbyint(value * scale) / scale;
}

} // namespace game

namespace engine {
namespace {

using AnimationRef = std::shared_ptr<const game::UIAnimationPressetBase>;

template <class T>
bool WriteAs(const AnimationRef& value, std::string_view kind, const JsonSettings& settings, Json& json) {
    // The cast gives null for another kind; `json` is then left alone and the false result lets
    // the caller try the next.
    const auto* animation = dynamic_cast<const T*>(value.get());
    if (animation)
        json = Json::Members{{std::string(kind), ToJson(*animation, settings)}};
    return animation;
}

template <class T>
bool ReadAs(const Json::Members& members, std::string_view kind, const JsonSettings& settings, AnimationRef& value) {
    // Needs at least one member, which Read makes sure of before it calls this.
    if (members.front().first != kind)
        return false;
    // Assigned only after parsing has succeeded, so an error in the fields leaves the old
    // animation in place.
    value = std::make_shared<const T>(FromJson<T>(members.front().second, settings));
    return true;
}

} // namespace

Json JsonCodec<AnimationRef>::Write(const AnimationRef& value, const JsonSettings& settings) {
    Json json;
    // The chain stops at the first kind that fits. A null animation skips it and gives the default
    // Json.
    if (value && !WriteAs<game::UIAnimationColorPresset>(value, "Color", settings, json) &&
        !WriteAs<game::UIAnimationScalePresset>(value, "Scale", settings, json))
        WriteAs<game::UIAnimationRotatePresset>(value, "Rotate", settings, json);
    return json;
}

void JsonCodec<AnimationRef>::Read(const Json& json, AnimationRef& value, const JsonSettings& settings) {
    const Json::Members& members = json.AsObject();
    // The key is what tells the kind, so two would leave it open and none would leave nothing to
    // read.
    if (members.size() != 1)
        detail::ThrowJsonError("an animation is an object with one key: Color, Scale or Rotate");
    // Reached in turn until one accepts the key; the error comes only when all three have refused
    // it.
    if (!ReadAs<game::UIAnimationColorPresset>(members, "Color", settings, value) &&
        !ReadAs<game::UIAnimationScalePresset>(members, "Scale", settings, value) &&
        !ReadAs<game::UIAnimationRotatePresset>(members, "Rotate", settings, value))
        detail::ThrowJsonError(members.front().first + " is no kind of animation");
}

} // namespace engine
