/*
 * Answers what one viewer may do to one club member and sends the kick or role change to the
 * server. Create fixes the viewer's role and whether both are the same person; the member's role
 * is read from the loaded club at each call. A request that succeeds raises OnChange, while a
 * refused or failed one returns false and raises nothing.
 */
#include "game/social/clubs/club_member_context.h"

#include "game/social/clubs/club_service.h"

namespace game {

std::shared_ptr<ClubMemberContext> ClubMemberContext::Create(std::shared_ptr<const ClubData> club,
                                                             std::shared_ptr<SocialProfile> viewer,
                                                             std::shared_ptr<SocialProfile> member,
                                                             std::shared_ptr<MyClubService> service) {
    if (!club->TryGetRole(member->uid))
        throw Error("Parameter memberProfile is not a member of Club {}.", club->clubName);
    const std::shared_ptr<ClubMemberContext> context(new ClubMemberContext());
    // These two are worked out before the moves below, which leave club, viewer and member null.
    context->viewerRole = club->GetRole(viewer->uid);
    context->isViewersProfile = viewer->uid == member->uid;
    context->club = std::move(club);
    context->viewerProfile = std::move(viewer);
    context->memberProfile = std::move(member);
    context->service = std::move(service);
    InitDataContainer(*context);
    return context;
}

// An admin may manage another admin, but nobody manages the owner or themselves. A viewer outside
// the club has the role NOT_A_MEMBER and fails at the first test.
bool ClubMemberContext::CanManageRoleOfMember() const {
    const ClubMemberRole member = MemberRole();
    return IsViewerClubMember() && !isViewersProfile && !IsClubOwner() &&
           (viewerRole == ClubMemberRole::OWNER || viewerRole == ClubMemberRole::ADMIN) &&
           (member == ClubMemberRole::MEMBER || member == ClubMemberRole::ADMIN);
}

bool ClubMemberContext::CanKickMember() const {
    return CanManageRoleOfMember() && MemberRole() == ClubMemberRole::MEMBER;
}

Task<bool> ClubMemberContext::KickFromClub() {
    if (!CanManageRoleOfMember())
        co_return false;
    if (!co_await service->RemoveMemberFromClub(memberProfile->uid, club->clubName))
        co_return false;
    OnChange(*this);
    co_return true;
}

Task<bool> ClubMemberContext::SetRole(ClubMemberRole role) {
    if (!IsViewerClubMember())
        co_return false;
    // Carries just uid and role; the other fields keep their defaults.
    ClubMember member;
    member.uid = memberProfile->uid;
    member.role = role;
    if (!co_await service->SetMemberRole(member))
        co_return false;
    OnChange(*this);
    co_return true;
}

} // namespace game
