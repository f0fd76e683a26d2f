#include "game/ui/theme/presets.h"

#include "engine/base/log.h"
#include "engine/base/text/text.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_group.h"
#include "game/core/storage/setting.h"

namespace game {
namespace {

void Play(const UIAnimationsGroupPresset::Animations& animations, Ref<Node> node, Ref<UiImage> image) {
    if (node)
        KillTweens(*node);
    if (image)
        KillTweens(*image);
    for (const auto& animation : animations)
        animation->PlayAnimation(node, image);
}

} // namespace

void UIAnimationColorPresset::PlayAnimation(Ref<Node>, Ref<UiImage> image) const {
    if (image)
        Shape(TweenField(*image, image->color, color, duration));
}

void UIAnimationScalePresset::PlayAnimation(Ref<Node> node, Ref<UiImage>) const {
    if (node)
        Shape(TweenScale(*node, scale, duration));
}

void UIAnimationRotatePresset::PlayAnimation(Ref<Node> node, Ref<UiImage>) const {
    if (!node)
        return;
    if (!isShakeRotation)
        return Shape(TweenLocalEulerAngles(*node, angles, duration, rotateMode));
    const float swings = static_cast<float>(shakeVibratio) * duration;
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

void GradientAnimatior::Init(Ref<UiImage> image, Color color1, Color color2, float) {
    gradient = image;
    gradient->gradient = UiImage::Gradient{color1, color2, 0};
}

void KawaseBlurController::LateUpdate() {
    const Ref<UiRect> rect = GetNode().GetComponent<UiRect>();
    SetVisible(rect && UiGroup::StateOf(*rect).alpha > 0);
}

void KawaseBlurController::SetVisible(bool visible) {
    Renderer* const renderer = Renderer::Find();
    if (!renderer || std::exchange(blurring, visible) == visible)
        return;
    renderer->backdropBlurs += visible ? 1 : -1;
}

bool UIImagePreset::ApplyPreset(Node& node, bool renameSceneObject) const {
    const Ref<UiImage> image = node.GetComponent<UiImage>();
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
    case BackgroundPressetType::Gradient:
        image->gradient = UiImage::Gradient{color, color2, image->gradient ? image->gradient->angle : 0};
        break;
    case BackgroundPressetType::GradientAnimation:
        node.AddComponent<GradientAnimatior>().Init(image, color, color2, animationDuration);
        break;
    case BackgroundPressetType::Blur: node.GetOrAddComponent<KawaseBlurController>(); break;
    }
    return true;
}

void UICustomPresetApply::ApplyPreset() const {
    if (preset)
        preset->ApplyPreset(GetNode(), renameSceneObject);
}

void UICustomApplyColorPressetImage::OnEnable() {
    if (img && presset)
        img->color = presset->value;
}

void UICustomApplyColorPressetText::OnEnable() {
    if (text && presset)
        text->color = presset->value;
}

float SettingsFloatValueScriptable::GetValue() const {
    return Setting<float>{key.c_str(), defaultValue}.Get();
}

void SettingsFloatValueScriptable::SetValue(float value) {
    Setting<float>{key.c_str(), defaultValue}.Set(value);
    onChangeListener.Raise(value);
}

std::optional<IconsData> IconsDB::GetIconById(std::string_view id) const {
    const auto found =
        std::ranges::find_if(icons, [&](const IconsData& each) { return EqualsIgnoringCase(each.id, Trim(id)); });
    return found != icons.end() ? std::optional(*found) : std::nullopt;
}

float Mat::Round(float value, int digits) {
    const float scale = std::pow(10.0f, static_cast<float>(digits));
    return std::nearbyint(value * scale) / scale;
}

} // namespace game
