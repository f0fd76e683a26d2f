/*
 * Carries a search and an upvote for published accessory groups to the server through the shared
 * API client, and keeps nothing between calls.
 */
#pragma once

#include "game/api/services.h"
#include "game/core/records/build/accessory_group.h"
#include "game/core/records/search_rims_dto.h"

namespace game {

using AccessoriesGroupDto = PublishedGroupDto<AccGrpData>;

/// The older way of sharing groups of accessories.
class AccessoriesService : public IApiService {
public:
    // The optional keeps a missing answer apart from a search that found no group.
    Task<std::optional<std::vector<AccessoriesGroupDto>>> Find(const SearchRimsDto& dto) {
        return client->SendAsync<std::optional<std::vector<AccessoriesGroupDto>>>("accessories/find", dto);
    }

    Task<bool> UpRating(const std::string& GID) { return client->SendAsync<bool>("accessories/up/rating", GID); }
};

} // namespace game
