#pragma once

#include "engine/base/json/record.h"
#include "engine/math/math.h"
#include "game/events/stats/i_stats_provider.h"
#include "game/prelude.h"

#include <map>

namespace game {

enum class Activation { IS_GREATER_THAN, IS_LESS_THAN, IS_EQUALS_TO, NOT_EQUALS_TO };

/// That one counter compares in some way with a value.
template <class Id>
struct Requirement {
    Id id{};
    Activation activation{};
    int value = 0;

    bool IsActivated(int currentValue) const {
        switch (activation) {
        case Activation::IS_GREATER_THAN: return currentValue > value;
        case Activation::IS_LESS_THAN: return currentValue < value;
        case Activation::IS_EQUALS_TO: return currentValue == value;
        case Activation::NOT_EQUALS_TO: return currentValue != value;
        }
        throw Error("Unhandled activation type: {0}.", EnumName(activation));
    }

    bool IsSatisfied(IStatsProvider<Id>& stats) const { return IsActivated(stats.GetOrZero(id)); }

    bool operator==(const Requirement&) const = default;
    /// The counter plays no part in the order.
    std::weak_ordering operator<=>(const Requirement& other) const {
        return std::tie(activation, value) <=> std::tie(other.activation, other.value);
    }

    void Describe(Fields& fields) {
        fields("id", id);
        fields("activation", activation);
        fields("value", value);
    }
};

/// Requirements that must all hold.
template <class Id>
using RequirementsComposition = std::vector<Requirement<Id>>;

template <class Id>
bool IsSatisfied(const RequirementsComposition<Id>& requirements, IStatsProvider<Id>& stats) {
    return std::ranges::all_of(requirements, [&](const Requirement<Id>& each) { return each.IsSatisfied(stats); });
}

struct RequirementsProgress {
    bool isFinished = false;
    float percent = 0;
};

/// Each requirement weighs the same, and an unmet one counts as far as its counter has come.
/// With no requirements nothing is ever finished.
template <class Id>
RequirementsProgress CalculateProgressStatusIsFinished(const RequirementsComposition<Id>& requirements,
                                                       IStatsProvider<Id>& stats) {
    RequirementsProgress progress{.isFinished = !requirements.empty()};
    for (const Requirement<Id>& requirement : requirements) {
        const int current = stats.GetOrZero(requirement.id);
        const bool isMet = requirement.IsActivated(current);
        const float part =
            isMet ? 1 : InverseLerp(0, static_cast<float>(requirement.value), static_cast<float>(current));
        progress.percent = std::min(progress.percent + part * 100 / static_cast<float>(requirements.size()), 100.0f);
        progress.isFinished &= isMet;
    }
    return progress;
}

template <class Key, class Id>
struct RequirementsBinder {
    std::map<Key, RequirementsComposition<Id>> requirements;

    /// Empty when the key is not bound.
    RequirementsComposition<Id> GetRequirements(const Key& key) const {
        return requirements.contains(key) ? requirements.at(key) : RequirementsComposition<Id>();
    }
    void Bind(const Key& key, RequirementsComposition<Id> composition) { requirements[key] = std::move(composition); }
    /// An empty composition under the default key, which must be free.
    void AddOne() {
        if (!requirements.try_emplace(Key()).second)
            throw Error("The default key is bound already");
    }
};

} // namespace game
