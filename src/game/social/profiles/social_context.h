#pragma once

#include "game/api/profiles/social_service.h"
#include "game/api/vehicles/vehicle_service.h"
#include "game/core/contexts/game_context.h"
#include "game/core/records/club_data.h"

namespace game {

/// What the social screens share while they are open. `GameContext::CreateSocialContext` makes one.
class SocialContext final : public Object {
public:
    explicit SocialContext(GameContext& gameContext) : gameContext(gameContext) {}

    // The player's club

    /// Refreshes `myClub` and `myRole`, and gives the former.
    Task<std::shared_ptr<ClubData>> TryLoadMyClub();
    /// As the player's profile has it; empty for none.
    std::string MyClubName() const;
    bool IsClubMember() const { return !MyClubName().empty(); }

    // These say no until the role has been loaded.
    bool CanIManageClubMembers() const;
    bool CanIChangeClubDescription() const { return CanIManageClubMembers(); }
    bool CanInviteToClub(const SocialProfile& profile) const;
    bool CanRemoveFromClub(const SocialProfile& profile) const;
    Task<bool> ChangeMyClubDescription(const std::string& description) const;

    // Finding players

    /// Asking again for the last answer sends nothing.
    Task<ProfileList> SearchPlayersByNickname(std::string findNick, int indexFrom);
    std::vector<std::shared_ptr<SocialProfile>> GetLastSearchPlayersResult() const;
    static std::vector<UID> RecentlyPlayedWith();
    static Task<ProfileList> GetOnlinePlayersList();
    /// The latest first.
    static Task<std::optional<std::vector<LikedVehicle>>> GetLastLikedVehicles();

    const Ref<GameContext> gameContext;
    std::shared_ptr<ClubData> myClub;
    std::optional<ClubMember> myRole;
    std::string searchPlayersByNicknameLastRequest;
    int searchPlayersByNicknameLastRequestIndex = 0;

private:
    bool CanManage(const SocialProfile& profile) const;

    ProfileList resultOfSearchPlayers;
    std::pair<std::string, int> answeredSearch; ///< what that result is the answer to
};

} // namespace game
