#pragma once

#include "engine/base/callback.h"
#include "engine/base/errors.h"
#include "game/prelude.h"

#include <functional>

namespace game {

/// One goal of an event built from parts: a value of the running game, sampled when asked, and a test of it
/// against a target.
class IParamTracker {
public:
    virtual ~IParamTracker() = default;
    /// Samples the value.
    virtual void Track() = 0;
    virtual bool IsSuccess() const = 0;
    /// Back to the value it was made with.
    virtual void Reset() = 0;
};

/// A tracker whose value can be read.
template <class T>
class ITypedParamTracker : public IParamTracker {
public:
    virtual T Get() const = 0;
};

template <class T>
class ParamTracker final : public ITypedParamTracker<T> {
public:
    explicit ParamTracker(T initial) : initialValue(initial), value(initial) {}

    T Get() const override { return value; }
    /// Fails when no sampling function has been set.
    void Track() override {
        if (!trackFunc)
            throw Error("A parameter tracker has nothing to sample");
        value = trackFunc();
    }
    void Reset() override { value = initialValue; }
    /// Without a test every value succeeds.
    bool IsSuccess() const override { return !checkSuccess || checkSuccess(value, targetValue); }

    ParamTracker& SetTrackFunc(std::function<T()> f) {
        trackFunc = std::move(f);
        return *this;
    }
    ParamTracker& SetTargetValue(T target) {
        targetValue = target;
        return *this;
    }
    ParamTracker& SuccessThen(std::function<bool(T, T)> test) {
        checkSuccess = std::move(test);
        return *this;
    }

    const T initialValue;

private:
    T value;
    T targetValue{};
    std::function<T()> trackFunc;
    std::function<bool(T, T)> checkSuccess;
};

/// Chooses among trackers; the base of the kinds of comparison.
template <class T>
class CompareCondition {
public:
    virtual ~CompareCondition() = default;
    /// The winning tracker among `trackers`, or none.
    virtual std::shared_ptr<IParamTracker>
    GetWinner(const std::vector<std::shared_ptr<IParamTracker>>& trackers) const = 0;
};

/// The float tracker with strictly the highest value; the earliest of equal ones. Entries that are empty are
/// passed over, and one of another kind is an error.
class CompareConditionMaxFloat final : public CompareCondition<float> {
public:
    std::shared_ptr<IParamTracker>
    GetWinner(const std::vector<std::shared_ptr<IParamTracker>>& trackers) const override;
};

/// The goals of an event together: it reports once all of them succeed.
class ParameterGroupTracker {
public:
    template <class... Trackers>
    ParameterGroupTracker& TrackParameter(std::shared_ptr<Trackers>... added) {
        if (!trackers)
            trackers.emplace();
        (trackers->push_back(std::move(added)), ...);
        return *this;
    }
    /// The same, and compares them with `newComparer` from now on.
    template <class T, class... Trackers>
    ParameterGroupTracker& TrackParameter(std::shared_ptr<CompareCondition<T>> newComparer,
                                          std::shared_ptr<Trackers>... added) {
        comparer = std::move(newComparer);
        return TrackParameter(std::move(added)...);
    }
    ParameterGroupTracker& OnAllParametersSuccessed(Action action) {
        onAllSuccess = std::move(action);
        return *this;
    }

    /// Samples every tracker, and tells `onAllSuccess` when all succeed, unless `skipSuccessCheck`. Every tracker is
    /// sampled even after one has failed.
    void Track(bool skipSuccessCheck);
    void TrackOnly();
    /// Without sampling; tells `onAllSuccess` too.
    bool CheckSuccess();
    void ResetAll();

    const std::vector<std::shared_ptr<IParamTracker>>& Trackers() const { return List(); }
    std::shared_ptr<void> comparer; ///< kept for whoever decides a winner; the group consults it not

private:
    std::vector<std::shared_ptr<IParamTracker>>& List();
    const std::vector<std::shared_ptr<IParamTracker>>& List() const;

    std::optional<std::vector<std::shared_ptr<IParamTracker>>> trackers; ///< none before the first `TrackParameter`
    Action onAllSuccess;
};

} // namespace game
