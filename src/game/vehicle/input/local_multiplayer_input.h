#pragma once

#include "game/vehicle/input/local_vehicle_input.h"

namespace game {

/// The player's own car in a room: it drives as alone, and after each switch of lights, neon, horn or ESP it tells
/// the room the new state, so the others see what the player sees.
class LocalMultiplayerInput final : public LocalVehicleInput {
public:
    /// The name of the call and its flag; none for the horn.
    using Sender = std::function<void(const char* method, std::optional<bool> value)>;

    void SetNetworkPlayer(Sender send) { networkPlayer = std::move(send); }

protected:
    void OnEnable() override;

private:
    void Tell(const char* method, std::optional<bool> value) const;

    Sender networkPlayer;
};

} // namespace game
