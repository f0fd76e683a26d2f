/*
 * Loads the dealer's street and fetches the price list behind the loading dialog, then opens the
 * dealer's dialog on a child context.
 */
#include "game/app/states/game_state_autodealer.h"

#include "game/api/prices/game_data_service.h"
#include "game/market/dealer/screens/autodealer_dialog.h"
#include "game/ui/loading/loading_dialog.h"

namespace game {

Task<> GameStateAutodealer::Enter() {
    UI().Open<LoadingDialog>(ctx);
    ctx->SetLoadingMessage("Move to Autodealer...");
    co_await sceneLoader->Load("AutodealerStreet");
    ctx->SetLoadingMessage("Updating Autodealer Price List...");
    // The result is dropped; the wait makes sure the fetch is over before the dialog opens.
    co_await Services::Get<GameDataService>()->GetPriceListOf(price_lists::autodealer);
    ctx->SetLoadingMessage("Done...");
    UI().Open<AutodealerDialog>(ctx->CreateChildContext(std::make_shared<AutodealerContext>(*ctx)));
    UI().Close<LoadingDialog>();
}

} // namespace game
