#pragma once

#include "server/api/call.h"
#include "wire/rims/published_group.h"
#include "wire/rims/search_rims.h"

/// Rims that players have made and published for each other to install.
namespace server {

using PublishedRim = wire::PublishedGroupDto<Json>;

/// Whether a custom rim holds only what the game ships: a base rim of the catalogue and parts whose models it has,
/// no more of them than `wire::rim_limits::parts`. An absent base is the plain one.
bool IsShippedRim(const Catalogue& catalogue, const Json& rim);

/// A page of `wire::rim_limits::page` published rims from `indexFrom`, filtered and ordered as the sorting says.
std::vector<PublishedRim> FindRims(Call& call, const wire::SearchRimsDto& search);
/// Stores a rim under the caller, whatever the record names as its author; publishing the same `GID` again
/// replaces the caller's own and is refused for another's. The rim must have parts, all of them shipped.
void PublishRim(Call& call, const PublishedRim& rim);
/// Counts an install of another player's rim, once for each player.
void UpRimRating(Call& call, const std::string& gid);

} // namespace server
