#pragma once

#include <cmath>
#include <memory>

namespace engine {

/// One fader of the mixer. A sound that is routed to a group passes through it and through all above it.
struct MixerGroup {
    static constexpr float silence = -80; ///< decibels

    std::shared_ptr<const MixerGroup> parent;
    float decibels = 0;

    /// The factor on a sound's amplitude, with the groups above.
    float Gain() const {
        const float own = decibels > silence ? std::pow(10.0f, decibels / 20) : 0;
        return parent ? own * parent->Gain() : own;
    }
};

} // namespace engine
