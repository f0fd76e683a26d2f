#pragma once

#include "game/garage/my_garage_context.h"
#include "game/ui/dialogs/dialog_bases.h"

namespace game {

/// Greets a player who has no car yet, and leads only to the dealer.
class WelcomeDialog final : public BaseDialogWithContext<MyGarageContext> {
public:
    bool HeedsBack() const override { return false; }
    void OpenCarShop();
};

/// Sells the car on show back to the game, at the third press. Every way out leads to the hub.
class SellCarFirstDialog final : public BaseDialogWithContext<MyGarageContext> {
public:
    static constexpr int clicksToConfirm = 3;

    void OnOpen() { LoadPrice(); }
    void BackButtonActions() override { Cancel(); }
    Task<> Yes();
    /// On to the market's sale screen, unless it is the player's last car.
    Task<> SellOnTrading();
    void Cancel() { OpenGarageDialog(false); }

    Ref<UiText> coinsGetText;
    Ref<UiText> textClickCount;
    Ref<Button> fastSellButton;

private:
    Task<> LoadPrice();
    void OpenGarageDialog(bool forceVehicleRespawn);

    int pushesCounter = 0;
};

class SelectGameModeDialog final : public BaseDialogWithGameContext {
public:
    /// A car on the market cannot be driven among others.
    void PlayFreeRideSinglePlayer();
    void PlayFreeRideMultiplayer();
    void EnterBenchmarkState();
};

} // namespace game
