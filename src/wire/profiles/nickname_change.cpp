/*
 * Lists the answer's four members under wire keys that start with a capital, unlike the members.
 */
#include "wire/profiles/nickname_change.h"

namespace wire {

void LastChangeMessageAndTime::Describe(Fields& fields) {
    fields("CanChange", canChange);
    fields("Message", message);
    fields("ServerTime", serverTime);
    fields("TimeToChange", timeToChange);
}

} // namespace wire
