/*
 * Sends presence statuses to the server, with shorthands for the common ones. These build a record
 * without a uid and pass it to the overload that sends it.
 */
#pragma once

#include "game/api/services.h"
#include "game/core/records/rich_presence.h"

namespace game {

/// Tells the server what the player is doing. Nobody waits for the answer.
class RichPresenceService : public IApiService {
public:
    // Each call makes a request, even when the status is the same as before.
    void SetMyStatus(const RichPresence& status) { client->SendAsync<bool>("player/rich-presence", status); }
    void SetMyStatus(PresenceStatus newState, std::optional<std::string> details = {}) {
        SetMyStatus({.state = newState, .details = std::move(details)});
    }

    void SetMyStatusInGarage() { SetMyStatus(PresenceStatus::StatusGarage); }
    void SetMyStatusInAutodealer() { SetMyStatus(PresenceStatus::StatusAutoDealer); }
    void SetMyStatusInTuning(const VIN& currentVin) {
        // Sent as details, which `ToFriendlyString` leaves out for this status.
        SetMyStatus(PresenceStatus::StatusTuning, currentVin.ToString());
    }
    void SetMyStatusCustomizeGarage() { SetMyStatus(PresenceStatus::StatusGarageEditor); }
    void SetMyStatusInLobby() { SetMyStatus(PresenceStatus::StatusLookingForRoom); }
    // The details mark the offline city, as there is no status of its own for it.
    void SetMyStatusInSinglePlay() { SetMyStatus(PresenceStatus::StatusPlayingGame, "Offline City"); }
    void SetMyStatusInTrading() { SetMyStatus(PresenceStatus::StatusTrading); }
};

} // namespace game
