#pragma once

#include "game/core/contexts/game_context.h"
#include "game/world/cameras/freeride_camera_manager.h"

namespace game {

class CityGameEventsHolder;
class GameEventStateMachine;
class GameplayContext;

/// What the screens of the city do: driving, pausing, the events on the map, and the way back to the garage.
class FreerideContext final : public IContext {
public:
    explicit FreerideContext(GameplayContext& gameplayContext);

    /// Takes the player's car, once it stands in the city.
    void SetVehicle(CarSettings& car);

    /// Starts free ride, which opens a session on the server and hands the player the wheel.
    void EnterFreerideGameMode() const;
    /// Closes the free ride session, if free ride is what runs, so that the distance counts.
    Task<> ExitFreerideGameMode();
    /// Also from within a contest.
    Task<> GoToGarage();

    void SetInputStateUI() const;
    void SetInputStateGameplay() const;
    void ShowEvents() const;
    void HideEvents() const;

    FreerideContext& SetGameEventsHolder(CityGameEventsHolder& holder);
    GameEventStateMachine& EventStateMachine() const;

    const Ref<GameplayContext> gameplayContext;
    Ref<CarSettings> currentVehicle;
    Ref<FreerideCameraManager> freerideCamera; ///< once the city's camera is set up
    std::optional<Vec3> destination;           ///< to which the maps show the way

    /// The city's events, once its scene is built.
    Ref<CityGameEventsHolder> GameEventsHolder() const { return gameEventsHolder; }

private:
    Ref<CityGameEventsHolder> gameEventsHolder;
};

} // namespace game
