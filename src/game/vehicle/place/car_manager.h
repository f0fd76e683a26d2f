#pragma once

#include "game/core/contexts/game_context.h"
#include "game/vehicle/factory/vehicle_factory_interface.h"
#include "game/vehicle/place/garage_place_spawn_locker.h"

namespace game {

/// Shows any player's car on the garage spot for a while, in place of the player's own.
class CarManager : public Component {
public:
    static inline Ref<CarManager> ins;

    /// The garage scene, and this with it, is built anew for every visit, so each visit hands these over again.
    void SetSpawnLocker(GameContext& gameContext, std::shared_ptr<GaragePlaceSpawnLocker> locker) {
        gameCtx = gameContext;
        garagePlaceLocker = std::move(locker);
    }
    /// The record of the player's own car on the spot; none before the garage has handed over its context.
    std::shared_ptr<VehicleData> CurrentCarData() const;

    /// Hides the player's own car until `Uninitialize`.
    void Init() const { garagePlaceLocker->HideGarageVehicle(); }
    Task<> Uninitialize();

    /// Replaces the previous preview. If the car cannot be built, the task fails and the spot is left empty.
    Task<SpawnedVehicle> CreateVehicleForPreviewAsync(VIN vin);
    Task<> DestroySpawnedPreviewVehicle();

    Ref<CarSettings> currentSpawnedPreviewVehicle;

private:
    void Awake() override { ins = *this; }
    void ClearSpot();

    Ref<GameContext> gameCtx;
    std::shared_ptr<GaragePlaceSpawnLocker> garagePlaceLocker;
};

} // namespace game
