/*
 * Takes the player from login to the garage behind the loading dialog. `Enter` repeats
 * `PreloadData` until it succeeds, and between rounds `WaitForConnection` holds it until the
 * connection dialog is gone. The loading steps run one after another, each awaited, and the
 * backend connection is started last without being waited for. `Exit` takes the loading dialog
 * away.
 */
#include "game/app/states/game_state_after_login.h"

#include "engine/async/waits.h"
#include "game/api/prices/game_data_service.h"
#include "game/api/wallet/currency_service.h"
#include "game/app/login/no_internet_connection_dialog.h"
#include "game/app/states/game_state_garage.h"
#include "game/events/achievements/achievements_service.h"
#include "game/garage/decor/garage_customize_service.h"
#include "game/multiplayer/backend/backend_connection_service.h"
#include "game/social/followers/my_followers_context.h"
#include "game/social/notifications/notifications_service.h"
#include "game/ui/loading/loading_dialog.h"

namespace game {
namespace {

constexpr int heartbeatSeconds = 30;

} // namespace

Task<> GameStateAfterLogin::Enter() {
    UI().Open<LoadingDialog>(ctx);
    // A new round starts again from the first price list, not from the step that failed.
    while (!co_await PreloadData())
        co_await WaitForConnection();
    ctx->EnterGarageState();
}

Task<> GameStateAfterLogin::Exit() {
    UI().Close<LoadingDialog>();
    return {};
}

Task<bool> GameStateAfterLogin::PreloadData() {
    co_await LoadPriceList(price_lists::autodealer, "Loading: Vehicle Dealer Price List...",
                           "Vehicle Dealer Price List loaded: ");
    co_await LoadPriceList("TuningShopProducts", "Loading: Tuning Shop, Product Price List",
                           "Tuning Shop, Product Price List loaded:");
    co_await LoadPriceList("AccessoriesPriceList", "Loading: Accessories Price List", "Accessories Price List loaded:");

    ctx->SetLoadingMessage("Loading: Player Profile...");
    // A missing profile ends the round here, before followers are attached or the heartbeat is
    // started, so a repeated round does not do either twice.
    const auto profile = co_await ctx->GetPlayerProfile(true);
    if (!profile)
        co_return false;

    ctx->SetLoadingMessage("Loading: Notification Messages...");
    co_await Services::Get<NotificationsService>()->LoadMessageTemplates();

    ctx->SetLoadingMessage("Loading: Followers Information...");
    co_await LoadFollowers();

    // The wallet is refreshed under the same text.
    ctx->SetLoadingMessage("Loading: Customized Garage...");
    co_await Services::Get<GarageCustomizeService>()->LoadOrCreateNew();
    co_await Services::Get<CurrencyService>()->Get();

    ctx->SetLoadingMessage("Loading: Statistics...");
    co_await Services::Get<StatsService>()->GetPlayerStats();

    ctx->SetLoadingMessage("Loading: Achievements...");
    co_await Services::Get<AchievementsService>()->GetAchievements();

    Services::Get<SocialService>()->StartHeartbeat(heartbeatSeconds);
    ctx->SetLoadingMessage("Connect to servers...");
    // Not awaited. The uid is copied into the coroutine's parameter, so it outlives `profile`.
    ConnectBackendServices(profile->uid);
    ctx->SetLoadingMessage("Loading: Your Garage...");
    co_return true;
}

Task<> GameStateAfterLogin::ConnectBackendServices(UID player) {
    // Chat, parties and boards come when the backend answers; the garage never waits for it.
    co_await Services::Get<BackendConnectionService>()->TryAuth(std::move(player));
}

Task<> GameStateAfterLogin::LoadPriceList(std::string name, std::string loading, std::string loaded) {
    ctx->SetLoadingMessage(loading);
    const auto list = co_await Services::Get<GameDataService>()->GetPriceListOf(name);
    // A missing list leaves the number out and does not stop the preload. With 12 entries the
    // dealer's text ends in "loaded: 12", but the tuning shop's in "loaded:12", since the space
    // comes from the caller's text.
    ctx->SetLoadingMessage(loaded + (list ? std::to_string(list->list.size()) : ""));
}

Task<> GameStateAfterLogin::LoadFollowers() {
    const auto followers = std::make_shared<MyFollowersContext>();
    // Loaded before it is attached, so that nobody finds an unfilled followers context in `ctx`.
    co_await followers->ForceLoadData();
    ctx->Attach(followers);
}

Task<> GameStateAfterLogin::WaitForConnection() {
    // A server that merely refused has not brought up the dialog.
    Ref<NoInternetConnectionDialog> dialog = UI().GetOpenedDialog<NoInternetConnectionDialog>();
    // A dialog that is already open is reused, so that two never lie on top of each other.
    if (!dialog)
        dialog = UI().Open<NoInternetConnectionDialog>();
    // The lambda holds its own copy of the `Ref`, which turns false once the dialog no longer
    // exists; that ends the wait.
    co_await WaitUntil([dialog] { return !dialog; });
}

} // namespace game
