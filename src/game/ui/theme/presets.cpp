#include "game/ui/theme/presets.h"

#include "engine/base/text/text.h"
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
