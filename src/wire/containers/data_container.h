#pragma once

#include "wire/storage/storage_object.h"

namespace wire {

/// The kind of container that holds a published accessory group, and the path segment of its routes.
inline constexpr std::string_view accessoryGroupsKind = "accgroups";

/// A record that a player publishes for others to find: the header of a storage object, what the community sees of
/// it, and a payload. The server keeps the counts and the times; what the game sends for them is ignored.
struct DataContainerHeader : UserStorageObjectMeta {
    std::optional<std::string> ClubID; ///< the owner's club when it was first published
    int installCount = 0;
    DateTime LastModified;
    int Likes = 0;
    std::optional<std::string> Name;
    DateTime publishAt;                    ///< the first moment of year 1 while it has not been published
    std::optional<std::string> VehicleRef; ///< the car model it was made on

    void Describe(Fields& fields);
};

template <class T>
struct DataContainer : DataContainerHeader {
    T Value{};

    void Describe(Fields& fields) {
        DataContainerHeader::Describe(fields);
        fields("value", Value);
    }
};

/// The answer of a list request.
template <class Container>
struct DataContainerList {
    std::optional<std::vector<Container>> list;

    void Describe(Fields& fields) { fields("list", list); }
};

struct Pagination {
    int Page = 0;
    int PerPage = 0;
    int Total = 0;

    static Pagination Default() { return {0, 40, 40}; }

    void Describe(Fields& fields);
};

/// What a list request asks for. An absent or empty text is no criterion; the flags choose the order, and with
/// none set the newest change comes first.
struct DataContainerFilter {
    std::optional<std::string> Name;   ///< a part of the name, in any case
    std::optional<std::string> ClubID; ///< the name of the club
    bool LastCreated = false;
    bool LastModified = false;
    bool MostInstalled = false;
    bool MostLiked = false;
    std::optional<std::string> OwnerID;
    std::optional<wire::Pagination> Pagination;
    std::optional<std::string> VehicleRef;

    virtual ~DataContainerFilter() = default;

    /// Every text empty rather than absent, every flag off, and the first page.
    virtual void Reset();

    void Describe(Fields& fields);
};

} // namespace wire
