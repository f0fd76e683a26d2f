/*
 * Names the keys of the container header, the paging record and the list filter, and puts a filter
 * back to its defaults.
 */
#include "wire/containers/data_container.h"

namespace wire {

void DataContainerHeader::Describe(Fields& fields) {
    // Described into the same fields, so the inherited keys sit beside the header's own instead of
    // nested.
    UserStorageObjectMeta::Describe(fields);
    fields("clubID", ClubID);
    fields("installs", installCount);
    fields("lastmod", LastModified);
    fields("likes", Likes);
    fields("name", Name);
    fields("publishAt", publishAt);
    fields("vehicleRef", VehicleRef);
}

void Pagination::Describe(Fields& fields) {
    fields("page", Page);
    fields("perPage", PerPage);
    fields("total", Total);
}

void DataContainerFilter::Reset() {
    LastCreated = LastModified = MostInstalled = MostLiked = false;
    // Each optional ends up holding an empty string, not absent.
    Name = ClubID = OwnerID = VehicleRef = std::string();
    // Qualified because the member Pagination hides the type of that name here.
    Pagination = wire::Pagination::Default();
}

void DataContainerFilter::Describe(Fields& fields) {
    fields("name", Name);
    fields("clubID", ClubID);
    fields("lastCreated", LastCreated);
    fields("lastModified", LastModified);
    fields("mostInstalled", MostInstalled);
    fields("mostLiked", MostLiked);
    fields("ownerID", OwnerID);
    fields("Pagination", Pagination);
    fields("vehicleRef", VehicleRef);
}

} // namespace wire
