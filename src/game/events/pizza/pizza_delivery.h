#pragma once

#include "game/events/builder/core_game_event.h"
#include "game/events/flow/game_event_context.h"
#include "game/events/freeride/gameplay_context.h"

namespace game {

class BaseVehicleInput;
class CarSettings;

/// A run of the pizza delivery: five pizzas in 440 seconds. Nothing counts the deliveries yet, and no screen of the
/// city starts it.
class GameEventPizzaDeliveryContext final : public GameEventContext {
public:
    explicit GameEventPizzaDeliveryContext(GameplayContext& context)
        : GameEventContext(GameplayEventType::PIZZA_DELIVERY, context) {}

    /// The delivery car's switches; none until a car is set.
    Ref<BaseVehicleInput> GetCurrentVehicle() const;
    /// The player's own car in the city.
    Ref<BaseVehicleInput> GetOpponentVehicle() const;
    void SetCurrentVehicle(Ref<CarSettings> car) { currentVehicle = std::move(car); }

    Ref<CarSettings> currentVehicle;
    int DeliveredPizzas = 0;
    static constexpr int TargetDeliveries = 5;
    static constexpr int TimeToDelivery = 440; ///< seconds
};

/// The event of the pizza delivery. It can be asked for by its class only, not by its type.
class GameEventPizzaDelivery final : public IGameEventState {
public:
    explicit GameEventPizzaDelivery(GameplayContext& context) : gameplayContext(context) {}

    GameplayEventType Type() const override { return GameplayEventType::PIZZA_DELIVERY; }
    Task<EventStateContext> EnterState(EventStateContext context) override;
    /// Closes its screen.
    Task<EventStateContext> ExitState(EventStateContext context) override;

private:
    const Ref<GameplayContext> gameplayContext;
    std::shared_ptr<GameEventPizzaDeliveryContext> ctx;
};

/// Tries the builder in a scene: the same game as the pizza delivery, with its numbers set by hand.
class TestCoreGameBuilders final : public Component {
public:
    void BuildGame();
    void StartGame();
    void StopGame();
    void OnWin();
    void OnRoundTimeout();

    // Tracked parameters
    bool testTimeOut = false;
    int testDeliveredPizzas = 0;
    // Initial game settings
    int TimeToDelivery = 10; ///< seconds
    int TargetDeliveries = 5;

    std::shared_ptr<CoreGameEvent> core;

private:
    void Update() override;

    std::shared_ptr<TimeoutTimer> timer;
};

} // namespace game
