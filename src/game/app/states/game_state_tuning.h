#pragma once

#include "game/app/states/scene_game_state.h"
#include "game/vehicle/factory/vehicle_factory_interface.h"

namespace game {

/// A visit to the tuning studio: a copy of the player's current car on the garage's place, in the neutral studio,
/// with the tuning screens over it. The garage has taken its own car away before this begins.
class GameStateTuning final : public SceneGameState {
public:
    using SceneGameState::SceneGameState;

    /// When the car cannot be had, the player is told so and taken back to the garage.
    Task<> Enter() override;
    Task<> Exit() override;

private:
    Task<> InitGarageStudio();
    /// Only while the garage's place is held, so that it never meets a garage car being made or taken away.
    Task<SpawnedVehicle> SpawnVehicleForTuning();
    Task<> DestroyTuningVehicle();

    Ref<CarSettings> spawnedVehicleForTuning;
};

} // namespace game
