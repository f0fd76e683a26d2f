#include "game/core/contexts/game_context.h"

#include "game/core/states/game_states.h"
#include "game/garage/my_current_garage_vehicle_holder.h"
#include "game/social/profiles/social_context.h"

namespace game {

std::shared_ptr<GameContext> GameContext::Create(std::shared_ptr<InputStateMashine> inputStateMachine) {
    const auto context = std::make_shared<GameContext>();
    InitDataContainer(*context);
    context->inputStateMachine = std::move(inputStateMachine);
    context->garageVehicleHolder = std::make_shared<MyCurrentGarageVehicleHolder>();
    return context;
}

void GameContext::Dispose() {
    contexts.Reset();
    contextController->Dispose();
}

Task<> GameContext::EnterGarageState() {
    return ChangeState<GameStateGarage>();
}

Task<> GameContext::EnterAutoDealerState() {
    return ChangeState<GameStateAutodealer>();
}

Task<> GameContext::EnterFreeRideSinglePlayer() {
    return ChangeState<GameStateFreeride>();
}

Task<> GameContext::EnterFreeRideMultiplayer() {
    return ChangeState<GameStateFreerideMultiplayer>();
}

Task<std::shared_ptr<MySocialProfile>> GameContext::GetPlayerProfile(bool force) {
    const std::shared_ptr<MySocialProfile> profile =
        force || !currentPlayerProfile ? co_await Services::Get<SocialService>()->GetMyProfile() : currentPlayerProfile;
    if (!profile)
        co_return nullptr;

    currentPlayerProfile = profile;
    currentPlayerCurrency = profile->currency;
    CurrentPlayerProvider::SetUID(profile->uid);
    Attach(currentPlayerCurrency);
    Attach(profile);
    co_return profile;
}

Task<bool> GameContext::ChangeAvatar(std::string id) {
    const bool changed = co_await Services::Get<SocialService>()->ChangeAvatar(id);
    if (changed)
        co_await GetPlayerProfile(true);
    co_return changed;
}

Task<> GameContext::ChangeNicknameAsync(std::string newNickname, Callback<bool> success) {
    const std::string reply = co_await Services::Get<SocialService>()->ChangeNickname(newNickname);
    co_await GetPlayerProfile(true);
    if (!reply.empty())
        success(true);
}

std::shared_ptr<SocialContext> GameContext::CreateSocialContext() {
    const auto context = std::make_shared<SocialContext>(*this);
    context->TryLoadMyClub();
    return context;
}

} // namespace game
