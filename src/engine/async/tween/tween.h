#pragma once

#include "engine/async/task.h"
#include "engine/async/tween/ease.h"
#include "engine/base/callback.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

namespace detail {
struct TweenState;
}

enum class LoopType {
    Restart,
    Yoyo,
    Incremental, ///< each loop goes on from where the last one ended
};

/// A handle to an animation on game time. It plays by itself from the frame in which it is made, and ends when it
/// completes, is killed or its target is destroyed. After that, and for a default handle, every call does nothing.
///
///     fade = TweenField(*this, alpha, 1.0f, 0.25f).SetEase(Ease::Linear).OnComplete(Bind(this, &Panel::OnShown));
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;

    // Settings; give them before the tween first moves.
    Tween SetEase(Ease ease) const;
    Tween SetEase(std::function<float(float)> ease) const;
    /// The start value is read when the delay ends.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Takes the duration as a speed, in units per second.
    Tween SetSpeedBased() const;
    /// Takes the end value as an offset from the start.
    Tween SetRelative() const;
    /// Runs on real time, also while the game is paused.
    Tween SetUnscaled() const;
    /// Keeps a completed tween, so that it can be restarted.
    Tween KeepWhenComplete() const;
    Tween SetId(std::string id) const;

    // The callbacks may capture the target's `this`.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnLoop(Action action) const;
    Tween OnComplete(Action action) const;

    bool IsActive() const;
    bool IsPlaying() const;
    Tween Pause() const;
    Tween Play() const;
    /// Plays again from its first start value.
    void Restart() const;
    /// Jumps to the end, callbacks included. An endless tween is left alone.
    void Complete() const;
    /// Stops where it is, without completing.
    void Kill() const;

    /// Finishes when the tween completes or ends in any other way.
    Task<> Finished() const;
    auto operator co_await() const { return Finished().operator co_await(); }

    /// What a tween moves. `begin` reads the start value and gives the distance to go; `apply` shows the value at
    /// a fraction of that way, which may lie outside [0, 1].
    struct Motion {
        std::function<float(bool relative)> begin;
        std::function<void(float fraction)> apply;
    };
    static Tween Of(const Object& target, Motion motion, float duration);

protected:
    explicit Tween(std::weak_ptr<detail::TweenState> state) : state(std::move(state)) {}
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<detail::TweenState> state;

    friend class Sequence;
};

/// Tweens and calls laid out on one timeline, which is itself a tween. A tween that is added belongs to the
/// sequence from then on; its own settings must already be given.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object& target);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with the one appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
};

/// Kills the tweens with this id, or with this target, without completing them.
void KillTweens(std::string_view id);
void KillTweens(const Object& target);

namespace detail {

template <class T>
float TweenDistance(const T& from, const T& to) {
    if constexpr (std::is_same_v<T, Quat>)
        return Angle(from, to);
    else if constexpr (std::is_same_v<T, Color>)
        return glm::distance(from.Channels(), to.Channels());
    else if constexpr (std::is_arithmetic_v<T>)
        return static_cast<float>(std::abs(static_cast<double>(to) - from));
    else
        return glm::distance(from, to);
}

template <class T>
T TweenBlend(const T& from, const T& to, float fraction) {
    if (fraction == 1)
        return to;
    if constexpr (std::is_same_v<T, Quat>)
        return glm::normalize(glm::slerp(from, to, fraction));
    else if constexpr (std::is_integral_v<T>)
        return RoundToInt(LerpUnclamped<double>(from, to, fraction));
    else
        return LerpUnclamped(from, to, fraction);
}

} // namespace detail

/// Moves a number, vector, rotation or colour from what `get` gives to `end`. Both functions are only called while
/// `target` lives, so they may capture it.
template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get>>>
Tween TweenValue(const Object& target, Get get, Set set, std::type_identity_t<T> end, float duration) {
    const auto way = std::make_shared<std::pair<T, T>>();
    const auto begin = [way, get, end](bool relative) {
        const T start = get();
        if constexpr (std::is_same_v<T, Quat>)
            *way = {start, relative ? start * end : end};
        else
            *way = {start, relative ? start + end : end};
        return detail::TweenDistance(way->first, way->second);
    };
    const auto apply = [way, set](float fraction) { set(detail::TweenBlend(way->first, way->second, fraction)); };
    return Tween::Of(target, {begin, apply}, duration);
}

/// Moves one of the target's own fields.
template <class T>
Tween TweenField(const Object& target, T& field, std::type_identity_t<T> end, float duration) {
    return TweenValue(target, [&field] { return field; }, [&field](const T& value) { field = value; }, end, duration);
}

/// Hands `set` the values from `start` to `end`.
template <class T, class Set>
Tween TweenBetween(const Object& target, T start, std::type_identity_t<T> end, float duration, Set set) {
    return TweenValue(target, [start] { return start; }, std::move(set), end, duration);
}

} // namespace engine
