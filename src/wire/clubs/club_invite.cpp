/*
 * Names the JSON keys of an invitation and of the player-and-club pair, which share "UID" and
 * "ClubName".
 */
#include "wire/clubs/club_invite.h"

namespace wire {

void ClubInvite::Describe(Fields& fields) {
    fields("UID", uid);
    fields("ClubName", clubName);
    fields("InviterUID", inviterUID);
    fields("InvitedAt", invitedAt);
}

void UIDAndClubName::Describe(Fields& fields) {
    fields("UID", uid);
    fields("ClubName", clubName);
}

} // namespace wire
