#pragma once

#include "server/api/call.h"
#include "wire/containers/data_container.h"

/// What players publish for one another, one table for every kind: for now the accessory groups. The owner is the
/// first player who saved an id, and the server alone keeps the club, the counts and the times.
namespace server {

using Container = wire::DataContainer<Json>;
using ContainerList = wire::DataContainerList<Container>;
using wire::DataContainerFilter;

/// Publishes a group, or changes the caller's own. Its parts must be models that the game sells.
Container SaveAccessoryGroup(Call& call, const Container& container);
/// As far as its stored right to read allows.
Container GetAccessoryGroup(Call& call, const wire::UserStorageObjectRequest& request);
/// A page of the public groups and the caller's own, in the order that the filter asks for.
ContainerList ListAccessoryGroups(Call& call, const DataContainerFilter& filter);
void DeleteAccessoryGroup(Call& call, const Container& container);
/// Each player adds one to a group's count, however often they install it.
void CountAccessoryGroupInstallation(Call& call, const std::string& id);

} // namespace server
