#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Turns its node through a list of stages, one at a time and either way.
class StagedAnimation : public Component {
public:
    struct State {
        Vec3 from; ///< local Euler angles
        Vec3 to;
        float length = 1; ///< seconds
        float time = 0;
    };

    /// From where that state last stood. It takes over from whichever is playing.
    void Play(size_t index, bool reverse);
    bool IsPlaying() const { return playing.has_value(); }

    std::vector<State> states;

private:
    void Update() override;

    std::optional<size_t> playing;
    float speed = 1;
};

/// Plays animations one after the other, as for lamps that unfold in several moves.
class AnimationSequenceControllerAsync : public Component {
public:
    Task<> PlayAnimationForward() { return PlayAnimationsAsync(false); }
    void PlayAnimationBackward() { PlayAnimationsAsync(true); }
    /// An animation that is destroyed on the way is passed over.
    Task<> PlayAnimationsAsync(bool reverse);

    std::vector<Ref<StagedAnimation>> animations;
};

} // namespace game
