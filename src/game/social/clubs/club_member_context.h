#pragma once

#include "engine/async/task.h"
#include "game/core/contexts/data_context.h"
#include "game/core/records/club_data.h"

namespace game {

class MyClubService;

/// One member of a club as one viewer sees them: what the viewer may do to them, and the requests that do it.
/// The server decides again; these rules only keep the screens from offering what it would refuse.
class ClubMemberContext final : public BaseDataContext {
public:
    /// An error when the member is not in the club.
    static std::shared_ptr<ClubMemberContext> Create(std::shared_ptr<const ClubData> club,
                                                     std::shared_ptr<SocialProfile> viewer,
                                                     std::shared_ptr<SocialProfile> member,
                                                     std::shared_ptr<MyClubService> service);

    /// As the club was loaded: a kick or a new role shows only once the club is loaded again.
    ClubMemberRole MemberRole() const { return club->GetRole(memberProfile->uid); }
    bool IsClubOwner() const { return MemberRole() == ClubMemberRole::OWNER; }
    bool IsViewerClubMember() const { return viewerRole != ClubMemberRole::NOT_A_MEMBER; }

    /// An owner or admin, about another member who is not the owner.
    bool CanManageRoleOfMember() const;
    /// Only plain members are kicked.
    bool CanKickMember() const;
    /// False without a request when the rules say no.
    Task<bool> KickFromClub();
    /// Sent by any member; the server alone decides what role whom may give.
    Task<bool> SetRole(ClubMemberRole role);

    const ClubData& Club() const { return *club; }
    const SocialProfile& MemberProfile() const { return *memberProfile; }
    bool IsViewersProfile() const { return isViewersProfile; }
    ClubMemberRole ViewerRole() const { return viewerRole; }

private:
    ClubMemberContext() = default;

    std::shared_ptr<const ClubData> club;
    std::shared_ptr<SocialProfile> viewerProfile;
    std::shared_ptr<SocialProfile> memberProfile;
    std::shared_ptr<MyClubService> service;
    ClubMemberRole viewerRole = ClubMemberRole::NOT_A_MEMBER;
    bool isViewersProfile = false;
};

} // namespace game
