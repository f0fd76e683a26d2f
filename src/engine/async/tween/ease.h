#pragma once

namespace engine {

/// The pace of a tween. `In` starts slowly, `Out` ends slowly, `InOut` does both.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Exactly 0 at `t` = 0 and 1 at `t` = 1; in between, elastic and back eases leave that range.
float Eased(Ease ease, float t);

} // namespace engine
