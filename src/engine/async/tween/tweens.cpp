/*
 * Moves tweens along and keeps the list that owns them. Once a frame Advance adds the time of a
 * tween's clock and calls Seek, which turns the total into a loop and a fraction of it, calls
 * Begin the first time, and has Show put the value in place. A sequence takes the same path,
 * except that Show passes the time on to its children's Seek; Advance therefore skips tweens that
 * belong to a sequence.
 */
#include "engine/async/tween/tweens.h"

#include "engine/async/time.h"

namespace engine {

using detail::TweenState;

void TweenState::Seek(double time) {
    constexpr double roundOff = 1e-6;
    elapsed = time;
    // A started tween is shown even at a time before its delay ends, since a yoyo sequence running
    // backwards takes its children there.
    if (!IsActive() || (time + roundOff < delay && !started))
        return;
    if (!started)
        Begin();

    const double played = time - delay + roundOff;
    // With a delay of 0.5, a duration of 2 and 3 loops, time 3.5 gives a progress of 1.5, which is
    // loop 1 at fraction 0.5.
    const bool atEnd = played >= 0 && (duration <= 0 || (loops != Tween::forever && played >= Length() - delay));
    if (atEnd && complete)
        return;
    const double progress = atEnd ? std::max(loops, 1) : duration > 0 ? std::max(played, 0.0) / duration : 0;
    // At the end progress is a whole number, so one is taken off to show the last loop at fraction
    // 1 and not the next at 0.
    const long loop = static_cast<long>(progress) - atEnd;

    // A loop that ended within this frame is shown to its end first, so that a sequence misses none of its calls.
    if (loop > loopsDone) {
        Show(loopsDone, 1);
        loopsDone = loop;
        onLoop();
        if (loopType != LoopType::Yoyo)
            for (const Child& child : children | std::views::reverse)
                child.tween->Rewind();
    }
    Show(loop, static_cast<float>(progress - static_cast<double>(loop)));
    if (IsActive())
        onUpdate();

    complete = atEnd;
    if (complete && IsActive()) {
        killed = !keepWhenComplete && !inSequence;
        // Taken out before the callbacks, so that the Kill which follows in Advance does not
        // complete the same source again. The waiting tasks resume after both callbacks.
        const CompletionSource<> waiting = std::exchange(finished, {});
        Guarded(onLoop);
        Guarded(onComplete);
        waiting.Complete();
    }
}

void TweenState::Begin() {
    // Rewind leaves this set, so later loops neither read the start value again nor repeat
    // onStart.
    started = true;
    const float distance = motion.begin ? motion.begin(relative) : 0;
    // Until now duration held a speed: a distance of 10 at speed 4 lasts 2.5 seconds.
    if (speedBased)
        duration = duration > 0 ? distance / duration : 0;
    onStart();
}

void TweenState::Show(long loop, float fraction) {
    if (!IsActive())
        return;
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    const float eased = ease(backwards ? 1 - fraction : fraction);
    if (motion.apply)
        return motion.apply(loopType == LoopType::Incremental ? eased + static_cast<float>(loop) : eased);

    // Of two children that move the same value, the one that the playhead reached last must write last.
    const double time = double{eased} * duration;
    for (size_t i = 0; i < children.size() && IsActive(); ++i) {
        const auto [start, child] = children[backwards ? children.size() - 1 - i : i];
        // Going backwards, a child is sought once to a time at or before its start, which puts it
        // back to its start value. Its elapsed time is then no longer positive, so later frames
        // leave it alone.
        const bool isUnderWay = child->started && child->elapsed > 0;
        if (time >= start || (backwards && isUnderWay))
            child->Seek(time - start);
    }
}

void TweenState::Rewind() {
    if (started && motion.apply && IsActive())
        motion.apply(0);
    // In reverse, so that of children moving the same value the earliest restores its start value
    // last.
    for (const Child& child : children | std::views::reverse)
        child.tween->Rewind();
    elapsed = 0;
    loopsDone = 0;
    complete = false;
}

void TweenState::Kill() {
    killed = true;
    for (const Child& child : children)
        child.tween->Kill();
    finished.Complete();
}

std::shared_ptr<TweenState> Tweens::Add(const Object& target, float duration) {
    const auto tween = std::make_shared<TweenState>();
    tween->target = target.Handle();
    tween->duration = duration;
    return running.emplace_back(tween);
}

void Tweens::KillIf(const std::function<bool(const TweenState&)>& condition) {
    // Whoever awaits a killed tween resumes at once and may start others; those are not meant.
    for (size_t i = 0, count = running.size(); i < count; ++i)
        if (const auto tween = running[i]; condition(*tween))
            tween->Kill();
}

void Tweens::KillAll() {
    KillIf([](const TweenState&) { return true; });
    running.clear();
}

void Tweens::Advance() {
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        // A callback may add tweens and so move the list's storage, hence the copy of the pointer.
        // The count was taken before, so those tweens first move in the next frame.
        const auto tween = running[i];
        const float delta = tween->unscaled ? Time::UnscaledDelta() : Time::Delta();
        try {
            if (delta > 0 && !tween->paused && !tween->complete && !tween->inSequence)
                tween->Seek(tween->elapsed + delta);
        } catch (...) {
            ReportError(std::current_exception());
            tween->killed = true;
        }
        if (!tween->IsActive())
            tween->Kill();
    }
    std::erase_if(running, [](const auto& tween) { return tween->killed || tween->inSequence; });
}

} // namespace engine
