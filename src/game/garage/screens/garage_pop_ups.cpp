/*
 * Carries out the choices made in the welcome, sale and game mode dialogs, passing the work to the
 * garage or game context. The sale asks the server and reopens the hub before it reports the
 * outcome, so the message is not lost with the closing dialog.
 */
#include "game/garage/screens/garage_pop_ups.h"

#include "engine/base/text/text.h"
#include "game/core/states/game_states.h"
#include "game/garage/screens/garage_dialog.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/kit/kit.h"
#include "game/ui/loading/loading_dialog.h"

namespace game {

void WelcomeDialog::OpenCarShop() {
    UI().Open<LoadingDialog>(ctx->gameContext.Lock());
    ctx->gameContext->EnterAutoDealerState();
}

Task<> SellCarFirstDialog::LoadPrice() {
    const int cost = co_await ctx->GetFastSellPriceOfVehicle();
    coinsGetText->SetText(Formatters::FormatGold(cost));
}

Task<> SellCarFirstDialog::Yes() {
    // The counter goes up before it is used: the first press shows 3 - 1 = 2, the second 1, and
    // the third shows 0 and goes on to sell.
    textClickCount->SetText(fmt::format("CLICK {0} TIMES", clicksToConfirm - ++pushesCounter));
    if (pushesCounter < clicksToConfirm)
        co_return;
    // Comes before the first co_await, so that no further press can start a second sale while the
    // answers are pending.
    fastSellButton->interactable = false;

    if (co_await ctx->IsLastVehicle()) {
        OpenGarageDialog(false);
        co_return ShowErrorMessage("You can't sell your last vehicle!");
    }
    const bool sold = co_await ctx->SellVehicleFast();
    // The car is brought out again even after a failed sale.
    OpenGarageDialog(true);
    if (sold)
        ShowSuccessMessage("Vehicle has been successfully sold!");
    else
        ShowErrorMessage("Failed to sell vehicle!");
}

Task<> SellCarFirstDialog::SellOnTrading() {
    if (co_await ctx->IsLastVehicle()) {
        OpenGarageDialog(false);
        co_return ShowErrorMessage("You can't sell your last vehicle!");
    }
    UI().CloseAllDialogs();
    UI().OpenByName("AuctionCreateDialog", ctx);
}

void SellCarFirstDialog::OpenGarageDialog(bool forceVehicleRespawn) {
    Close();
    // The answer to a sale may come when the player has left the garage.
    if (ctx->gameContext->TryGet<MyGarageContext>())
        UI().Open<GarageDialog>(ctx, !forceVehicleRespawn);
}

void SelectGameModeDialog::PlayFreeRideSinglePlayer() {
    ctx->EnterFreeRideSinglePlayer();
}

void SelectGameModeDialog::PlayFreeRideMultiplayer() {
    const auto garage = ctx->TryGet<MyGarageContext>();
    // Without a garage context or a current car there is nothing to check, and the ride starts.
    if (const auto car = garage ? garage->CurrentCarData() : nullptr; car && car->inTrade)
        return ShowMessage("This car is on the market. Choose another in My cars to drive with others.");
    ctx->EnterFreeRideMultiplayer();
}

void SelectGameModeDialog::EnterBenchmarkState() {
    ctx->ChangeState<GameStateBenchmark>();
}

} // namespace game
