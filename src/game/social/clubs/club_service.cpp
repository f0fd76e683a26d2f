/*
 * Sends club requests through the API client and returns its answers. Loading a club does more:
 * each member is marked as the current player or not and given a profile before the record is
 * handed out.
 */
#include "game/social/clubs/club_service.h"

#include "game/api/profiles/social_service.h"

namespace game {

Task<std::optional<ClubList>> ClubService::SearchClubAsync(std::string clubName, int indexFrom) {
    return client->SendAsync<std::optional<ClubList>>("club/search", wire::ClubSearch{std::move(clubName), indexFrom});
}

Task<std::shared_ptr<ClubData>> ClubService::GetClubByName(std::string clubName) {
    const auto club = co_await client->SendAsync<std::shared_ptr<ClubData>>("club/data", clubName);
    if (!club)
        co_return nullptr;
    // Profiles are awaited one after another, so the caller gets the club after the last one.
    for (ClubMember& member : club->members) {
        member.isCurrentPlayer = member.uid == CurrentPlayerProvider::uid;
        member.profile = co_await LoadProfile(member.uid);
    }
    co_return club;
}

Task<bool> MyClubService::RemoveMemberFromClub(UID uid, std::string club) {
    return client->SendAsync<bool>("club/my/member/kick", wire::UIDAndClubName{std::move(uid), std::move(club)});
}

} // namespace game
