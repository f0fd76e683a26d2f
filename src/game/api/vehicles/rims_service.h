#pragma once

#include "game/api/services.h"
#include "game/core/records/build/rim_data.h"
#include "game/core/records/search_rims_dto.h"

namespace game {

using RimsGroupDto = PublishedGroupDto<RimData>;

/// The rims that players publish for each other. The server takes the author from the session.
class RimsService : public IApiService {
public:
    /// A page of `wire::rim_limits::page`, or nothing when the request failed.
    Task<std::optional<std::vector<RimsGroupDto>>> Find(const SearchRimsDto& search) {
        return client->SendAsync<std::optional<std::vector<RimsGroupDto>>>("rims/find", search);
    }
    Task<bool> Publish(const RimsGroupDto& rim) { return client->SendAsync<bool>("rims/publish", rim); }
    /// Counts one install by this player; the author's own and a second one are not counted.
    Task<bool> UpRating(const std::string& GID) { return client->SendAsync<bool>("rims/up/rating", GID); }
};

} // namespace game
