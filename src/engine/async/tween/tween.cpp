/*
 * Lets callers set up and steer tweens through light handles that do not keep them alive. New
 * tweens are registered with `Tweens`, and the setters go through `With`, which returns the handle
 * for chaining. A `Sequence` is itself a tween: it places children on its own timeline and grows
 * its duration to cover them.
 */
#include "engine/async/tween/tween.h"

#include "engine/async/tween/tweens.h"

namespace engine {

using detail::TweenState;

template <class Change>
Tween Tween::With(Change change) const {
    // The locked pointer keeps the state alive while `change` runs. On a tween that is gone or no
    // longer active, the call is silently ignored.
    if (const auto tween = state.lock(); tween && tween->IsActive())
        change(*tween);
    return *this;
}

Tween Tween::Of(const Object& target, Motion motion, float duration) {
    const auto tween = Tweens::Get().Add(target, duration);
    tween->motion = std::move(motion);
    return Tween(tween).SetEase(Ease::OutQuad);
}

Tween Tween::SetEase(Ease ease) const {
    return SetEase([ease](float t) { return Eased(ease, t); });
}

Tween Tween::SetEase(std::function<float(float)> ease) const {
    return With([&](TweenState& tween) { tween.ease = std::move(ease); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& tween) {
        // A negative count loops without end, and 0 is raised to 1, so -1, 0 and 3 give endless,
        // one and three.
        tween.loops = count < 0 ? forever : std::max(count, 1);
        tween.loopType = type;
    });
}

Tween Tween::SetSpeedBased() const {
    return With([](TweenState& tween) { tween.speedBased = true; });
}

Tween Tween::SetRelative() const {
    return With([](TweenState& tween) { tween.relative = true; });
}

Tween Tween::SetUnscaled() const {
    return With([](TweenState& tween) { tween.unscaled = true; });
}

Tween Tween::KeepWhenComplete() const {
    return With([](TweenState& tween) { tween.keepWhenComplete = true; });
}

Tween Tween::SetId(std::string id) const {
    return With([&](TweenState& tween) { tween.id = std::move(id); });
}

Tween Tween::OnStart(Action action) const {
    return With([&](TweenState& tween) { tween.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
    return With([&](TweenState& tween) { tween.onUpdate = std::move(action); });
}

Tween Tween::OnLoop(Action action) const {
    return With([&](TweenState& tween) { tween.onLoop = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](TweenState& tween) { tween.onComplete = std::move(action); });
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsActive();
}

bool Tween::IsPlaying() const {
    const auto tween = state.lock();
    // A tween can be complete and still active, so both are checked.
    return tween && tween->IsActive() && !tween->paused && !tween->complete;
}

Tween Tween::Pause() const {
    return With([](TweenState& tween) { tween.paused = true; });
}

Tween Tween::Play() const {
    return With([](TweenState& tween) { tween.paused = false; });
}

void Tween::Restart() const {
    With([](TweenState& tween) { tween.Rewind(); }).Play();
}

void Tween::Complete() const {
    With([](TweenState& tween) {
        constexpr double afterAnyEnd = 1e9;
        // An endless tween has no end to seek to, so it is left as it is.
        if (tween.loops != forever)
            tween.Seek(afterAnyEnd);
    });
}

void Tween::Kill() const {
    With([](TweenState& tween) { tween.Kill(); });
}

Task<> Tween::Finished() const {
    const auto tween = state.lock();
    // A tween that is gone, inactive or complete yields a finished task, so awaiting it goes
    // straight on instead of waiting forever.
    return tween && tween->IsActive() && !tween->complete ? tween->finished.GetTask() : Task<>();
}

Sequence::Sequence(const Object& target) : Tween(Tweens::Get().Add(target, 0)) {
    // With an even pace the children's own eases are not bent by a second one.
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const {
    // Later calls to `Join` start here too. Append 1 s, join 2 s, append again: the first two
    // start at 0 and the third at 2.
    With([](TweenState& sequence) { sequence.lastAppendedAt = sequence.duration; });
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    With([&](TweenState& sequence) { Insert(sequence.lastAppendedAt, tween); });
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    const auto child = tween.state.lock();
    With([&](TweenState& sequence) {
        if (!child)
            return;
        if (child->speedBased)
            throw Error("A sequence must know how long its tweens take, so none may be speed-based");
        // From here on the child belongs to the sequence's timeline. Finish setting it up before
        // inserting it, since its length is read below.
        child->inSequence = true;
        child->loops = std::max(child->loops, 1);
        auto& children = sequence.children;
        // Children stay sorted by start time, and one with an equal start goes after those already
        // there, so ties keep the order of insertion.
        children.insert(std::ranges::upper_bound(children, atSeconds, {}, &TweenState::Child::start),
                        {atSeconds, child});
        // Only a child that ends later extends the sequence: with a duration of 2, a child of
        // length 1 placed at 1.5 makes it 2.5, while one placed at 0 changes nothing.
        sequence.duration = std::max(sequence.duration, static_cast<float>(atSeconds + child->Length()));
    });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    With([&](TweenState& sequence) {
        // A `Join` after this starts together with the pause, and an `Append` after it. From a
        // duration of 2, a pause of 0.5 puts them at 2 and 2.5.
        sequence.lastAppendedAt = sequence.duration;
        sequence.duration += seconds;
    });
    return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
    // The callback rides on an empty sequence of duration 0, whose completion calls it at the
    // current end of this one.
    With([&](TweenState& sequence) { Append(Sequence(*sequence.target.Find()).OnComplete(std::move(action))); });
    return *this;
}

void KillTweens(std::string_view id) {
    // An empty id matches nothing; otherwise it would kill every tween whose id is empty.
    Tweens::Get().KillIf([&](const TweenState& tween) { return !id.empty() && tween.id == id; });
}

void KillTweens(const Object& target) {
    Tweens::Get().KillIf([&](const TweenState& tween) { return tween.target == target.Handle(); });
}

} // namespace engine
