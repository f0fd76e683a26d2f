#pragma once

#include "server/api/call.h"
#include "wire/events/event_session.h"

namespace server {

/// What the city's events pay, from content/events/rewards.json. A run earns between its loss and its win amounts
/// by how well it went, and only in proportion to its length up to `fullSeconds`, so that quick repeats pay little.
struct EventRewards {
    struct Amounts {
        int money = 0;
        int gold = 0;
        int xp = 0;

        void Describe(Fields& fields);
    };

    struct Rule {
        wire::GameplayEventType type = wire::GameplayEventType::NONE;
        int fullSeconds = 60;
        std::optional<int> fullScore; ///< for events judged by points rather than won or lost
        Amounts win;
        Amounts loss;

        void Describe(Fields& fields);
    };

    /// Null for a kind of event that pays nothing.
    const Rule* Find(wire::GameplayEventType type) const;

    int freeRideMoneyPerKilometre = 0;
    std::vector<Rule> events;

    void Describe(Fields& fields);
};

} // namespace server
