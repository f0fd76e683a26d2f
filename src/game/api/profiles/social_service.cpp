/*
 * Loads and changes player profiles through the API client, keeps a heartbeat going, and holds the
 * game context's calls for the player's own profile. A profile loaded singly gets the level
 * calculator, and the player's own also gets its currency. GetPlayerProfile stores that profile in
 * the context, and the context's avatar and nickname changes reload it through there, so that the
 * context follows the server.
 */
#include "game/api/profiles/social_service.h"

#include "engine/async/waits.h"
#include "game/api/wallet/currency_service.h"
#include "game/core/contexts/game_context.h"
#include "game/core/helpers/task_util.h"
#include "wire/profiles/nickname_search.h"
#include "wire/profiles/online_players.h"

namespace game {
Task<std::shared_ptr<MySocialProfile>> SocialService::GetMyProfile() {
    const auto profile = co_await client->GetAsync<std::shared_ptr<MySocialProfile>>("profile/my");
    // The currency takes a second request, made only when the profile has arrived.
    if (profile) {
        profile->ApplyLevelCalculator(levelCalculator);
        profile->SetCurrency(co_await Services::Get<CurrencyService>()->Get());
    }
    co_return profile;
}

Task<std::shared_ptr<SocialProfile>> SocialService::GetProfile(UID uid) {
    const auto profile = co_await client->SendAsync<std::shared_ptr<SocialProfile>>("profile/other", uid);
    if (profile)
        profile->ApplyLevelCalculator(levelCalculator);
    co_return profile;
}

Task<ProfileList> SocialService::GetProfiles(std::vector<UID> uids) {
    return client->SendAsync<ProfileList>("profiles/load/many", uids);
}

Task<ProfileList> SocialService::SearchNick(std::string findNick, int indexFrom) {
    return client->SendAsync<ProfileList>("profile/search/nick", wire::NicknameSearch{std::move(findNick), indexFrom});
}

Task<ProfileList> SocialService::GetOnlinePlayersList() {
    std::vector<UID> uids;
    for (const auto& [uid, state] : co_await client->GetAsync<wire::OnlinePlayers>("players/online"))
        uids.push_back(uid);
    // With nobody online the second request is skipped, and the caller gets an empty list rather
    // than nothing.
    if (uids.empty())
        co_return ProfileList(std::in_place);
    co_return co_await GetProfiles(uids);
}

Task<bool> SocialService::IsNicknameAvailable(const std::string& nickname) {
    return client->SendAsync<bool>("profile/nickname/available", nickname);
}

Task<std::optional<LastChangeMessageAndTime>> SocialService::CheckLastChangeNicknameDate() {
    return client->GetAsync<std::optional<LastChangeMessageAndTime>>("profile/nickname/change-available");
}

Task<std::string> SocialService::ChangeNickname(const std::string& newNickname) {
    return client->SendAsync<std::string>("profile/nickname/change", newNickname);
}

Task<bool> SocialService::ChangeAvatar(const std::string& avatarID) {
    return client->SendAsync<bool>("profile/avatar/change", avatarID);
}

Task<bool> SocialService::DeleteAccount() {
    return client->GetAsync<bool>("account/my/delete");
}

void SocialService::StartHeartbeat(int seconds) {
    // The task is not awaited, so the loop runs on by itself until its token is canceled.
    Beat(seconds, TaskUtil::RefreshToken(heartbeatCtSource));
}

void SocialService::StopHeartbeatTask() {
    if (heartbeatCtSource)
        heartbeatCtSource->Cancel();
}

Task<> SocialService::Beat(int seconds, CancellationToken token) {
    while (!token.IsCanceled()) {
        co_await client->GetAsync<bool>("player/heartbeat");
        // The wait starts after the reply, so with 30 seconds and a reply that takes 2, beats are
        // 32 apart. A failed beat is ignored and the next one comes as usual.
        co_await WithCancellation(Delay(seconds), token);
    }
}

Task<std::shared_ptr<SocialProfile>> LoadProfile(const UID& player) {
    return Services::Get<SocialService>()->GetProfile(player);
}

// The player's own calls on the game context, which stand here beside the service that they go through.

Task<std::shared_ptr<MySocialProfile>> GameContext::GetPlayerProfile(bool force) {
    const std::shared_ptr<MySocialProfile> profile =
        force || !currentPlayerProfile ? co_await Services::Get<SocialService>()->GetMyProfile() : currentPlayerProfile;
    // A failed load leaves the profile held so far in place, though the caller gets null.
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
    // Forced, as the held profile still has the old avatar.
    if (changed)
        co_await GetPlayerProfile(true);
    co_return changed;
}

Task<> GameContext::ChangeNicknameAsync(std::string newNickname, Callback<bool> success) {
    const std::string reply = co_await Services::Get<SocialService>()->ChangeNickname(newNickname);
    co_await GetPlayerProfile(true);
    // A failed call gives an empty string, and then success is not called at all; the profile is
    // reloaded either way.
    if (!reply.empty())
        success(true);
}

} // namespace game
