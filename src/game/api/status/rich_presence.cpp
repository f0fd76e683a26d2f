/*
 * Turns a presence into one line of text: a fixed phrase for the status, followed by the details
 * where they mean something to a reader.
 */
#include "game/core/records/rich_presence.h"

namespace game {

std::string ToFriendlyString(PresenceStatus status) {
    using enum PresenceStatus;
    switch (status) {
    case StatusGarage: return "In Garage";
    case StatusAutoDealer: return "Looking for new Vehicle by Autodealer";
    case StatusTuning: return "Tuning Vehicle";
    case StatusGarageEditor: return "Customize Garage";
    case StatusLookingForRoom: return "Looking for Game";
    case StatusOffline: return "Offline";
    case StatusOnline: return "Online";
    case StatusPlayingGame: return "Playing: The City Free ride";
    case StatusDanceMode: return "Playing: Dance Mode";
    case StatusRace: return "Playing: Race";
    case StatusHopping: return "Playing: Hopping";
    case StatusTrading: return "In Trading";
    }
    // Reached only by a value that matches no enumerator, such as a number cast to the type.
    return "Unknown";
}

std::string ToFriendlyString(const RichPresence& presence) {
    // Binds by position, so it has to follow the order and number of the record's fields.
    const auto& [uid, state, details] = presence;
    // While tuning the details are a VIN, which tells a reader nothing.
    const bool showsDetails = details && !details->empty() && state != PresenceStatus::StatusTuning;
    // `StatusPlayingGame` with "Offline City" gives "Playing: The City Free ride: Offline City";
    // empty details leave no trailing colon.
    return ToFriendlyString(state) + (showsDetails ? ": " + *details : "");
}

} // namespace game
