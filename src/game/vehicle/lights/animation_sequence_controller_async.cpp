/*
 * Turns nodes through stages and chains several such animations. The sequence starts a stage with
 * `Play`, `Update` moves it along, and the sequence waits until nothing is playing. Backwards,
 * both the animations and their stages run in opposite order.
 */
#include "game/vehicle/lights/animation_sequence_controller_async.h"

#include "engine/async/waits.h"

namespace game {

void StagedAnimation::Play(size_t index, bool reverse) {
    State& state = states.at(index);
    // A finished stage is left at time 0, so playing it backwards has to start from its end. One
    // that was interrupted goes on from where it stood.
    if (reverse && state.time == 0)
        state.time = state.length;
    playing = index;
    speed = reverse ? -1 : 1;
}

void StagedAnimation::Update() {
    if (!playing)
        return;
    State& state = states[*playing];
    state.time += speed * Time::Delta();
    GetNode().SetLocalEulerAngles(Lerp(state.from, state.to, InverseLerp(0, state.length, state.time)));
    if (speed > 0 ? state.time >= state.length : state.time <= 0) {
        state.time = 0;
        playing.reset();
    }
}

Task<> AnimationSequenceControllerAsync::PlayAnimationsAsync(bool reverse) {
    std::vector<Ref<StagedAnimation>> order = animations;
    if (reverse)
        std::ranges::reverse(order);
    for (const Ref<StagedAnimation> animation : order) {
        // The reference is tested again after each wait, as the animation may have been destroyed
        // meanwhile.
        for (size_t i = 0; animation && i < animation->states.size(); ++i) {
            animation->Play(reverse ? animation->states.size() - 1 - i : i, reverse);
            co_await WaitUntil([animation] { return !animation || !animation->IsPlaying(); });
        }
    }
}

} // namespace game
