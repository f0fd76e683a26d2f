#pragma once

#include "game/core/contexts/game_context.h"
#include "game/events/flow/game_event_context.h"
#include "game/world/cameras/freeride_camera_manager.h"

namespace game {

/// One visit to the city, for its screens.
class FreerideContext final : public IContext {
public:
    FreerideContext(GameContext& gameContext, CarSettings& vehicle, FreerideCameraManager& camera)
        : IContext(gameContext), currentVehicle(vehicle), freerideCamera(camera) {}

    /// Opens a session on the server, and hands the player the wheel.
    Task<> EnterFreerideGameMode();
    /// Closes the session first, so that the distance counts.
    Task<> GoToGarage();

    void SetInputStateUI() const;
    void SetInputStateGameplay() const;

    const Ref<CarSettings> currentVehicle;
    const Ref<FreerideCameraManager> freerideCamera;
    std::optional<Vec3> destination; ///< to which the maps show the way

private:
    std::shared_ptr<GameEventContext> session;
};

} // namespace game
