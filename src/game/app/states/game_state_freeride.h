#pragma once

#include "game/core/contexts/game_context.h"
#include "game/core/states/game_state_machine.h"
#include "game/world/loading/scene_factory.h"

namespace game {

class CarSettings;
class FreerideCameraManager;
struct VehicleData;

/// The player alone in the city, in the car that stood in the garage. The next state's scene clears it away.
class GameStateFreeride final : public IGameState {
public:
    GameStateFreeride(std::shared_ptr<GameContext> ctx, std::shared_ptr<SceneFactory> sceneFactory)
        : ctx(std::move(ctx)), sceneFactory(std::move(sceneFactory)) {}

    /// Leads back to the garage when the city or the car cannot be built.
    Task<> Enter() override;
    Task<> Exit() override;

private:
    Task<> BuildCity();
    Task<> ReturnToGarage();
    // The steps of building the city that concern the player's car.
    static Task<Ref<CarSettings>> SpawnPlayerVehicle(std::shared_ptr<VehicleData> data, Vec3 position);
    static void NotifyVehicleSpawn(CarSettings& car);
    static void InitCamera(FreerideCameraManager& camera, CarSettings& car);
    static void InitMiniMap(CarSettings& car);

    std::shared_ptr<GameContext> ctx;
    std::shared_ptr<SceneFactory> sceneFactory;
};

} // namespace game
