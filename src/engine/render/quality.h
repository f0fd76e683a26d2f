#pragma once

#include "engine/math/math.h"

namespace engine {

/// What the player trades for speed. A change shows in the next frame. Reflection probes and post effects have
/// their own switches, and the frame cap is the application's.
struct Quality {
    static constexpr float usualDetailBias = 1.5f;
    static constexpr int bestShadows = 4;

    int shadows = 0;       ///< 0 for none, 1 for hard ones, and up to `bestShadows` for ever finer soft ones
    int samples = 1;       ///< a pixel; as many as the device offers are used
    float renderScale = 1; ///< of the world; screens are always drawn at the window's size
    float detailBias = usualDetailBias; ///< twice as much keeps each mesh twice as far
    float drawDistance = infinity;      ///< metres; a camera's own far plane may be nearer
    int textureDetail = 0; ///< mipmap levels that textures leave out: 0 for all of each, 1 for half as wide
    bool verticalSync = false;
    /// Allows bloom and depth of field. Without them, multisampling and scaling, the world goes straight to the
    /// window, which is much quicker on a software renderer.
    bool postProcessing = false;
};

} // namespace engine
