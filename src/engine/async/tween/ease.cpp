#include "engine/async/tween/ease.h"

#include "engine/math/math.h"

namespace engine {
namespace {

float Bounce(float t) {
    // Four parabolic hops, each a quarter as high as the one before, counted back from the end.
    const float x = (1 - t) * 2.75f;
    const auto hop = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
    return x < 1 ? hop(0, 1) : x < 2 ? hop(1.5f, 0.25f) : x < 2.5f ? hop(2.25f, 0.0625f) : hop(2.625f, 0.015625f);
}

float EaseIn(Ease family, float t) {
    constexpr float pullBack = 1.70158f; // a tenth of the way
    switch (family) {
    case Ease::InSine: return 1 - std::cos(t * pi / 2);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3f);
    case Ease::InBack: return t * t * ((pullBack + 1) * t - pullBack);
    default: return Bounce(t);
    }
}

} // namespace

float Eased(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return Clamp01(t);

    // Each family is listed as In, Out, InOut; the last two are the first one mirrored.
    const int form = (static_cast<int>(ease) - 1) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0)
        return EaseIn(family, t);
    if (form == 1)
        return 1 - EaseIn(family, 1 - t);
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

} // namespace engine
