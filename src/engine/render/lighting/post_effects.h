#pragma once

#include "engine/math/color.h"
#include "engine/render/enlisted.h"

namespace engine {

/// The finish of the picture; the newest that is enabled counts. Each effect may be absent, or present and switched
/// off. Grading costs nothing; bloom and depth of field also need `Quality::postProcessing`.
class PostEffects : public Enlisted<PostEffects> {
public:
    struct Bloom {
        bool active = true;
        float threshold = 0.85f; ///< brightness on screen, 0 to 1, above which things glow
        float intensity = 0.6f;
    };

    /// Blurs the distance.
    struct DepthOfField {
        bool active = true;
        float start = 60; ///< metres
        float end = 300;
    };

    /// Shifts the dark, the middle and the bright tones, channel by channel.
    struct LiftGammaGain {
        bool active = true;
        Vec3 lift{0};
        Vec3 gamma{1};
        Vec3 gain{1};
    };

    struct ColorAdjustments {
        bool active = true;
        float exposure = 0; ///< stops
        float contrast = 1;
        float saturation = 1;
        Color filter = colors::white;
    };

    std::optional<Bloom> bloom;
    std::optional<DepthOfField> depthOfField;
    std::optional<LiftGammaGain> liftGammaGain;
    std::optional<ColorAdjustments> colorAdjustments;

private:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<PostEffects>(*this); }
};

} // namespace engine
