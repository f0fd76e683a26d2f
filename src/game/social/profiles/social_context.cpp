/*
 * Keeps the player's club, role and last player search for the social screens, and answers what
 * the player may do to others as a club member. CreateSocialContext starts the club load without
 * waiting for it, and the permission checks read whatever role has arrived so far. The other calls
 * pass through to services or settings.
 */
#include "game/social/profiles/social_context.h"

#include "game/core/storage/settings_assistant.h"
#include "game/social/clubs/club_service.h"

namespace game {

Task<std::shared_ptr<ClubData>> SocialContext::TryLoadMyClub() {
    // The club is stored before the role is asked for, so for a while `myClub` can be new while
    // `myRole` is not.
    if (IsClubMember()) {
        myClub = co_await Services::Get<ClubService>()->GetClubByName(MyClubName());
        myRole = co_await Services::Get<MyClubService>()->GetMyClubRoles();
    } else {
        myClub.reset();
        myRole.reset();
    }
    co_return myClub;
}

std::string SocialContext::MyClubName() const {
    return gameContext->CurrentPlayerProfile() ? gameContext->CurrentPlayerProfile()->club : "";
}

bool SocialContext::CanIManageClubMembers() const {
    return myRole && (myRole->role == ClubMemberRole::OWNER || myRole->role == ClubMemberRole::ADMIN);
}

bool SocialContext::CanManage(const SocialProfile& profile) const {
    // The membership test comes first because it holds only when there is a profile, which the
    // last test dereferences. It also rules out a role left from a club the player is no longer
    // in.
    return IsClubMember() && CanIManageClubMembers() && profile.uid != gameContext->CurrentPlayerProfile()->uid;
}

bool SocialContext::CanInviteToClub(const SocialProfile& profile) const {
    return CanManage(profile) && !profile.HasClub();
}

bool SocialContext::CanRemoveFromClub(const SocialProfile& profile) const {
    return CanManage(profile) && profile.club == MyClubName();
}

Task<bool> SocialContext::ChangeMyClubDescription(const std::string& description) const {
    return Services::Get<MyClubService>()->ChangeDescription(description);
}

Task<ProfileList> SocialContext::SearchPlayersByNickname(std::string findNick, int indexFrom) {
    searchPlayersByNicknameLastRequest = findNick;
    searchPlayersByNicknameLastRequestIndex = indexFrom;
    const std::pair search(findNick, indexFrom);
    // Name and index must both match: "max" from 0 is reused, "max" from 20 asks again. A failed
    // answer is not reused, nor is an empty list for an empty name.
    if (resultOfSearchPlayers && answeredSearch == search && !(findNick.empty() && resultOfSearchPlayers->empty()))
        co_return resultOfSearchPlayers;

    resultOfSearchPlayers = co_await Services::Get<SocialService>()->SearchNick(findNick, indexFrom);
    // Set only once the answer is in, so during the wait the old result stays paired with its own
    // question.
    answeredSearch = search;
    co_return resultOfSearchPlayers;
}

std::vector<std::shared_ptr<SocialProfile>> SocialContext::GetLastSearchPlayersResult() const {
    return resultOfSearchPlayers.value_or(ProfileList::value_type());
}

std::vector<UID> SocialContext::RecentlyPlayedWith() {
    return SettingsAssistant::RecentlyPlayedWith.Get();
}

Task<ProfileList> SocialContext::GetOnlinePlayersList() {
    return Services::Get<SocialService>()->GetOnlinePlayersList();
}

Task<std::optional<std::vector<LikedVehicle>>> SocialContext::GetLastLikedVehicles() {
    auto liked = co_await Services::Get<VehicleService>()->GetLastLikedVehicles();
    if (liked)
        std::ranges::reverse(*liked);
    co_return liked;
}

std::shared_ptr<SocialContext> GameContext::CreateSocialContext() {
    const auto context = std::make_shared<SocialContext>(*this);
    context->TryLoadMyClub();
    return context;
}

} // namespace game
