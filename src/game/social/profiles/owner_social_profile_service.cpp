/*
 * Asks the profile provider for the owners by id and joins each profile with its entry from the
 * car's history.
 */
#include "game/social/profiles/owner_social_profile_service.h"

namespace game {

Task<std::vector<OwnerProfile>> OwnerSocialProfileService::GetProfiles(std::vector<OwnerMeta> ownersMeta) {
    std::vector<UID> uids;
    std::ranges::transform(ownersMeta, std::back_inserter(uids), &OwnerMeta::uid);
    std::vector<OwnerProfile> owners;
    // Without ids no request is made, and the unset list gives an empty result.
    const ProfileList profiles = uids.empty() ? ProfileList() : co_await profileProvider->GetProfiles(uids);
    if (!profiles)
        co_return owners;

    for (const std::shared_ptr<SocialProfile>& profile : *profiles) {
        OwnerProfile& owner = owners.emplace_back();
        static_cast<SocialProfile&>(owner) = *profile;
        // An owner without an entry keeps the profile alone; of two entries with one id the first
        // counts.
        if (const auto meta = std::ranges::find(ownersMeta, owner.uid, &OwnerMeta::uid); meta != ownersMeta.end())
            owner.Init(*meta);
    }
    co_return owners;
}

} // namespace game
