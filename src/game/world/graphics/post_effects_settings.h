#pragma once

#include "engine/render/lighting/post_effects.h"
#include "game/prelude.h"

namespace game {

/// Switches the effects of the finish on its node on and off as the player's settings say, and leaves how each
/// looks as it was made. An effect that the finish lacks stays absent.
class PostEffectsSettings final : public Component {
public:
    void GraphicsChanged();

private:
    void OnEnable() override { Begin(); }
    void OnDisable() override;
    /// A frame later, so that whoever made the finish has set it up.
    Task<> Begin();

    Ref<PostEffects> volume;
};

} // namespace game
