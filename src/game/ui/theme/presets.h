#pragma once

#include "engine/scene/node_tweens.h"
#include "engine/ui/events/handlers.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/prelude.h"

namespace game {

/// Shared values for the looks that the theme's colours and type do not cover.

/// One movement of a control or of its picture.
struct UIAnimationPressetBase {
    virtual ~UIAnimationPressetBase() = default;

    virtual void PlayAnimation(Ref<Node> node, Ref<UiImage> image) const = 0;

    float duration = 0;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;

protected:
    void Shape(const Tween& tween) const { tween.SetEase(ease).SetLoops(loops, loopType); }
};

struct UIAnimationColorPresset : UIAnimationPressetBase {
    void PlayAnimation(Ref<Node> node, Ref<UiImage> image) const override;

    Color color;
};

struct UIAnimationScalePresset : UIAnimationPressetBase {
    void PlayAnimation(Ref<Node> node, Ref<UiImage> image) const override;

    Vec3 scale{1};
};

struct UIAnimationRotatePresset : UIAnimationPressetBase {
    void PlayAnimation(Ref<Node> node, Ref<UiImage> image) const override;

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

    Animations onSelectAnimations;
    Animations onDeselectAnimations;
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
