/*
 * Samples and tests the goals of an event as a group, and picks a winner among float trackers.
 * `Track` samples and tests in one pass, while `CheckSuccess` tests the values already held; both
 * call `onAllSuccess` whenever they find that all succeed, so it can come repeatedly.
 */
#include "game/events/builder/param_tracker.h"

namespace game {

std::shared_ptr<IParamTracker>
CompareConditionMaxFloat::GetWinner(const std::vector<std::shared_ptr<IParamTracker>>& trackers) const {
    std::shared_ptr<IParamTracker> winner;
    float best = 0;
    for (const std::shared_ptr<IParamTracker>& entry : trackers) {
        if (!entry)
            continue;
        const auto* tracker = dynamic_cast<const ITypedParamTracker<float>*>(entry.get());
        if (!tracker)
            throw Error("Only trackers of floats can be compared by the highest value");
        // The first tracker is taken without comparing, so negative values can win although `best`
        // starts at 0. Of -3, -1 and -1 the second wins, as the third is not greater.
        if (!winner || tracker->Get() > best) {
            winner = entry;
            best = tracker->Get();
        }
    }
    return winner;
}

std::vector<std::shared_ptr<IParamTracker>>& ParameterGroupTracker::List() {
    if (!trackers)
        throw Error("A parameter group is tracked before any parameter was added");
    return *trackers;
}

const std::vector<std::shared_ptr<IParamTracker>>& ParameterGroupTracker::List() const {
    return const_cast<ParameterGroupTracker&>(*this).List();
}

void ParameterGroupTracker::Track(bool skipSuccessCheck) {
    if (skipSuccessCheck)
        return TrackOnly();
    bool allSucceeded = true;
    for (const std::shared_ptr<IParamTracker>& tracker : List()) {
        tracker->Track();
        // `IsSuccess` stands on the left so that it is asked even after a failure.
        allSucceeded = tracker->IsSuccess() && allSucceeded;
    }
    if (allSucceeded && onAllSuccess)
        onAllSuccess();
}

void ParameterGroupTracker::TrackOnly() {
    for (const std::shared_ptr<IParamTracker>& tracker : List())
        tracker->Track();
}

bool ParameterGroupTracker::CheckSuccess() {
    const bool allSucceeded =
        std::ranges::all_of(List(), [](const std::shared_ptr<IParamTracker>& tracker) { return tracker->IsSuccess(); });
    if (allSucceeded && onAllSuccess)
        onAllSuccess();
    return allSucceeded;
}

void ParameterGroupTracker::ResetAll() {
    for (const std::shared_ptr<IParamTracker>& tracker : List())
        tracker->Reset();
}

} // namespace game
