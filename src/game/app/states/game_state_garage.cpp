/*
 * Brings up the garage scene behind the loading dialog and takes it down again. Enter obtains the
 * garage context, fills it, attaches it to the game context and then opens the first dialog. Exit
 * detaches that context but leaves its registration alone, so a later Enter can pick it up again.
 */
#include "game/app/states/game_state_garage.h"

#include "engine/async/time.h"
#include "game/api/status/rich_presence_service.h"
#include "game/events/achievements/achievements_service.h"
#include "game/garage/screens/garage_dialog.h"
#include "game/garage/screens/garage_pop_ups.h"
#include "game/garage/tutorial_manager.h"
#include "game/input/states/input_state_mashine.h"
#include "game/ui/loading/loading_dialog.h"

namespace game {

Task<> GameStateGarage::Enter() {
    ctx->SetLoadingMessage("Initialization...");
    UI().CloseAllExcludingThis<LoadingDialog>();
    UI().Open<LoadingDialog>(ctx);
    ctx->inputStateMachine->Change<InputStateUI>();
    Time::SetScale(1);

    ctx->SetLoadingMessage("Loading: Garage...");
    co_await sceneLoader->Load("Garage");
    ctx->SetLoadingMessage("Loading: Vehicles...");
    const auto garage = CreateOrProvideGarageContext();
    co_await garage->LoadVehiclesList();
    ctx->Attach(garage);
    co_await garage->MyGarageStudios->ShowSavedStudioAsync();
    garage->MyCustomizedGarage->ShowMyGarage();

    ctx->SetLoadingMessage("Done...");
    if (TutorialManager::IsWelcomeDialogRequired(*garage))
        UI().Open<WelcomeDialog>(garage);
    else
        UI().Open<GarageDialog>(garage);
    // Closed only after the next dialog has been opened, so that the player does not see a bare
    // scene between the two.
    UI().Close<LoadingDialog>();
    Services::Get<AchievementsService>()->CheckAchievementsStatus();
    Services::Get<RichPresenceService>()->SetMyStatusInGarage();
}

Task<> GameStateGarage::Exit() {
    if (const auto garage = ctx->TryGet<MyGarageContext>())
        ctx->Detach(*garage);
    UI().CloseAllExcludingThis<LoadingDialog>();
    co_await ctx->garageVehicleHolder->DestroyVehicle();
    // The detach above affects only what TryGet finds. Provide reads the separate registrations,
    // so it can still return the context here.
    if (const auto garage = ctx->Provide<MyGarageContext>(); garage && garage->MyCustomizedGarage)
        garage->MyCustomizedGarage->HideMyGarage();
}

std::shared_ptr<MyGarageContext> GameStateGarage::CreateOrProvideGarageContext() const {
    auto garage = ctx->Provide<MyGarageContext>();
    if (!garage)
        garage = ctx->RegisterContext(ctx->CreateChildContext(std::make_shared<MyGarageContext>(*ctx)));
    // Runs on every entry, for a reused context as well as a new one, so Init must bear being
    // repeated.
    garage->Init();
    return garage;
}

} // namespace game
