#pragma once

#include "server/catalogue/event_rewards.h"
#include "wire/events/event_session.h"

/// How the server judges each kind of run in the city: one description a kind, all in one table, so that nothing
/// else asks which kind a run is. A result is believed only as far as the seconds that the server saw allow; one
/// that no run of that length could have reached is refused.
namespace server {

/// Seconds by which the game's clock may run ahead of the server's.
inline constexpr double clockAllowance = 5;

/// One run as the server saw it: what it handed in, how long it lasted, and what its kind pays.
struct Run {
    const wire::EventParameters& parameters;
    const EventRewards::Rule& rule;
    int seconds = 0;
};

/// What is believed of a run.
struct Verdict {
    float share = 0;                   ///< of the way from the loss amounts to the win amounts
    std::optional<bool> won;           ///< none for runs judged only by points
    int stake = 0;                     ///< the money that a hopping contest was played for
    std::optional<int64_t> boardScore; ///< what the kind's leaderboard takes from the run, once; none: nothing
};

struct ContestKind {
    wire::GameplayEventType type;
    /// Refuses what no run of `run.seconds` could have handed in.
    Verdict (*judge)(const Run& run);
    /// Free ride earns by the kilometre as it stops, and is no contest played.
    bool paidByTheKilometre = false;
};

/// None for a kind that the city has no run of.
const ContestKind* FindContestKind(wire::GameplayEventType type);

/// Free ride's kilometres that `seconds` of driving at the top speed can cover.
int ReachableKilometres(int seconds);

} // namespace server
