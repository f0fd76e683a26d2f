/*
 * Ties the event rewards to their JSON keys, some of them required, and finds the rule for a type
 * of event.
 */
#include "server/catalogue/event_rewards.h"

namespace server {

void EventRewards::Amounts::Describe(Fields& fields) {
    fields("money", money);
    fields("gold", gold);
    fields("xp", xp);
}

void EventRewards::Rule::Describe(Fields& fields) {
    fields.Required("type", type);
    fields.Required("fullSeconds", fullSeconds);
    fields("fullScore", fullScore);
    fields.Required("win", win);
    fields("loss", loss);
}

void EventRewards::Describe(Fields& fields) {
    fields("freeRideMoneyPerKilometre", freeRideMoneyPerKilometre);
    fields.Required("events", events);
}

// The first rule of the type wins. The pointer goes into `events`, so changing that list can
// invalidate it.
const EventRewards::Rule* EventRewards::Find(wire::GameplayEventType type) const {
    const auto found = std::ranges::find(events, type, &Rule::type);
    return found == events.end() ? nullptr : &*found;
}

} // namespace server
