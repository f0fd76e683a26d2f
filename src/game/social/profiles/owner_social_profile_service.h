#pragma once

#include "game/api/profiles/social_service.h"
#include "game/core/records/vehicles/vehicle_data.h"

namespace game {

/// Turns a car's history into the profiles of those who owned it.
class OwnerSocialProfileService : public IService {
public:
    explicit OwnerSocialProfileService(std::shared_ptr<IProfileProvider> profileProvider)
        : profileProvider(std::move(profileProvider)) {}

    /// Empty after a failure.
    virtual Task<std::vector<OwnerProfile>> GetProfiles(std::vector<OwnerMeta> ownersMeta);

private:
    std::shared_ptr<IProfileProvider> profileProvider;
};

} // namespace game
