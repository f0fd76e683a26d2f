#pragma once

#include "engine/base/json/record.h"
#include "engine/base/ordered_map.h"
#include "game/prelude.h"

namespace game {

/// Labelled texts, in the order in which they are shown.
using DisplayRows = OrderedMap<std::string, std::string>;

/// The result record of one run, which the server is sent as the JSON of its fields.
template <class T>
concept IGameEventResult = requires(T& result, Fields& fields) { result.Describe(fields); };

/// What a finished contest tells the results screen. The screen knows nothing else of the contest.
class IGameEventResults {
public:
    virtual ~IGameEventResults() = default;

    virtual bool GetIsWin() const = 0;
    virtual std::string GetResultTitleText() const = 0;
    virtual DisplayRows GetResults() const = 0;
    /// None while the server has given no reward.
    virtual std::optional<DisplayRows> GetRewards() const = 0;
};

} // namespace game
