#pragma once

#include "game/core/records/ids.h"
#include "wire/rims/published_group.h"
#include "wire/rims/search_rims.h"

namespace game {

using wire::SearchRimsDto;
using wire::SearchSorting;

/// What the game holds of something published: its records, shared with whoever installs them.
template <class Data>
using PublishedGroupDto = wire::PublishedGroupDto<std::shared_ptr<Data>>;

} // namespace game
