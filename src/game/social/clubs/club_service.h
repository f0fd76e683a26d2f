#pragma once

#include "game/api/services.h"
#include "game/core/records/club_data.h"

namespace game {

/// Finding, founding and joining clubs.
class ClubService : public IApiService {
public:
    /// None when the request failed, which differs from a page that holds no club.
    Task<std::optional<ClubList>> SearchClubAsync(std::string clubName, int indexFrom);
    /// With each member's profile, where that could be loaded.
    Task<std::shared_ptr<ClubData>> GetClubByName(std::string clubName);

    /// Despite its name, true means that the name is free.
    Task<bool> CheckClubNameIsBusy(const std::string& clubName) {
        return client->SendAsync<bool>("club/name/available", clubName);
    }
    Task<bool> CreateClub(const std::string& clubName) { return client->SendAsync<bool>("club/create", clubName); }

    Task<ClubInvites> GetIncomingClubRequests() { return client->GetAsync<ClubInvites>("club/requests/my"); }
    Task<bool> ConfirmClubRequest(const ClubInvite& invite) {
        return client->SendAsync<bool>("club/request/accept", invite);
    }
    Task<bool> RejectRequest(const ClubInvite& invite) {
        return client->SendAsync<bool>("club/request/reject", invite);
    }
    /// Shows the player to the club's managers, who may then invite them.
    Task<bool> AskToJoin(const std::string& clubName) { return client->SendAsync<bool>("club/request/join", clubName); }
};

/// Running the club that the player belongs to.
class MyClubService : public IApiService {
public:
    /// Nothing for a player without a club.
    Task<std::optional<ClubMember>> GetMyClubRoles() {
        return client->GetAsync<std::optional<ClubMember>>("club/my/roles");
    }
    Task<bool> LeaveClub() { return client->GetAsync<bool>("club/my/leave"); }
    Task<bool> DeleteClub() { return client->GetAsync<bool>("club/my/delete"); }
    Task<bool> ChangeDescription(const std::string& description) {
        return client->SendAsync<bool>("club/my/new/description", description);
    }

    Task<ClubInvites> GetClubRequestsAdmin() { return client->GetAsync<ClubInvites>("club/my/request/all"); }
    Task<bool> InviteToTheClub(const UID& uid) { return client->SendAsync<bool>("club/my/invite/player", uid); }
    Task<bool> DeleteClubRequest(const ClubInvite& invite) {
        return client->SendAsync<bool>("club/my/request/delete", invite);
    }

    Task<bool> RemoveMemberFromClub(UID uid, std::string club);
    Task<bool> SetMemberRole(const ClubMember& member) {
        return client->SendAsync<bool>("club/my/member/set/role", member);
    }
    Task<bool> SetRandomClubOwner(const std::string& clubName) {
        return client->SendAsync<bool>("club/my/new/random/owner", clubName);
    }
};

} // namespace game
