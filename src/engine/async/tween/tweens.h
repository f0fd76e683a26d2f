#pragma once

// The machinery behind tween.h.

#include "engine/async/tween/tween.h"
#include "engine/base/singleton.h"

#include <vector>

namespace engine {

struct detail::TweenState {
    struct Child {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    bool IsActive() const { return !killed && target.IsAlive(); }
    /// With its delay and all its loops; an endless tween counts one loop.
    double Length() const { return delay + double{duration} * std::max(loops, 1); }

    /// Shows the tween as it is `time` seconds after it was made, and calls what has become due.
    void Seek(double time);
    /// Forgets how far it had come, but not its start value.
    void Rewind();
    void Kill();

    ObjectHandle target;
    std::string id;
    Tween::Motion motion;        ///< empty for a sequence
    std::vector<Child> children; ///< in order of their start
    float lastAppendedAt = 0;

    float duration = 0; ///< of one loop
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::function<float(float)> ease;
    bool speedBased = false;
    bool relative = false;
    bool unscaled = false;
    bool keepWhenComplete = false;
    Action onStart, onUpdate, onLoop, onComplete;

    double elapsed = 0;
    long loopsDone = 0;
    bool started = false;
    bool paused = false;
    bool complete = false;
    bool killed = false;
    bool inSequence = false;
    CompletionSource<> finished;

private:
    void Begin();
    void Show(long loop, float fraction);
};

/// Owns and advances the running tweens. Part of the main loop.
class Tweens : public Singleton<Tweens> {
public:
    std::shared_ptr<detail::TweenState> Add(const Object& target, float duration);
    void KillIf(const std::function<bool(const detail::TweenState&)>& condition);
    void KillAll();
    void Advance();

private:
    std::vector<std::shared_ptr<detail::TweenState>> running;
};

} // namespace engine
