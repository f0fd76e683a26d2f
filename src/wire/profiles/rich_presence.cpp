/*
 * Lists the presence members under lower-case keys: "uid" here, not "UID".
 */
#include "wire/profiles/rich_presence.h"

namespace wire {

void RichPresence::Describe(Fields& fields) {
    fields("uid", uid);
    fields("state", state);
    fields("details", details);
}

} // namespace wire
