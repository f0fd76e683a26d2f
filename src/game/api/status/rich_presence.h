#pragma once

#include "engine/base/json/record.h"
#include "game/core/records/ids.h"

namespace game {

enum class PresenceStatus {
    StatusGarage,
    StatusAutoDealer,
    StatusTuning,
    StatusGarageEditor,
    StatusLookingForRoom,
    StatusOffline,
    StatusOnline,
    StatusPlayingGame,
    StatusDanceMode,
    StatusRace,
    StatusHopping,
    StatusTrading,
};

std::string ToFriendlyString(PresenceStatus status);

/// What a player is doing, as others see it beside the name.
struct RichPresence {
    UID uid; ///< absent when sent: the server knows who is speaking
    PresenceStatus state = PresenceStatus::StatusGarage;
    std::optional<std::string> details;

    std::string ToString() const;

    void Describe(Fields& fields) {
        fields("uid", uid);
        fields("state", state);
        fields("details", details);
    }
};

} // namespace game
