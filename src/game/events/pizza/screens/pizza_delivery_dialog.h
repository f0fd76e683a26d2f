#pragma once

#include "game/events/pizza/pizza_delivery.h"
#include "game/ui/dialogs/dialog_bases.h"

namespace game {

class MyVehicleController;

/// The screen of the pizza delivery: it builds the game, five deliveries against the clock, and starts it. What a
/// win or a timeout does is not decided yet, so while the game runs the screen cannot be left.
class UIGameEventPizzaDeliveryDialog final : public BaseDialogWithContext<GameEventPizzaDeliveryContext> {
public:
    void OnOpen();
    void StartGame();
    void BackButtonActions() override;
    void GoBackToFreeride();

    void OnWin() {}
    void OnRoundStart() {}
    void OnRoundTimeout() {}

    int testDeliveryCount = 0;
    bool testTimeOut = false; ///< the first goal: the time has not run out
    std::shared_ptr<CoreGameEvent> core;
    std::optional<GameEventWrapper> Event;
    std::shared_ptr<RewardProviderBase> rewardProvider;

private:
    Ref<BaseVehicleInput> vehicle;
};

} // namespace game
