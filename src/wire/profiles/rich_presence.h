#pragma once

#include "wire/ids.h"
#include "wire/profiles/presence_status.h"

namespace wire {

/// What a player is doing, as others see it beside the name: the request of "player/rich-presence", and a part of
/// every profile.
struct RichPresence {
    UID uid; ///< absent when sent: the server knows who is speaking
    PresenceStatus state = PresenceStatus::StatusGarage;
    std::optional<std::string> details;

    void Describe(Fields& fields);
};

} // namespace wire
