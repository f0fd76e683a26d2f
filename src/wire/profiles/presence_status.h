#pragma once

namespace wire {

/// What a player is doing, as others see it. Numbered without gaps; the server sets `StatusOffline` for a player
/// whose heartbeat has stopped, whatever was set last.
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

} // namespace wire
