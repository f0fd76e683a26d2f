#pragma once

#include "engine/base/json/record.h"
#include "game/core/records/ids.h"

namespace game {

enum class SearchSorting { NONE, INSTALLS, FIND_NAME, NEW, FIND_BY_ID, FIND_BY_NICK };

/// A search among what players have published.
struct SearchRimsDto {
    int indexFrom = 0;
    std::string sorting; ///< the name of a `SearchSorting`
    std::optional<std::string> accName;
    std::optional<std::string> clubName;
    UID uid;

    void Describe(Fields& fields) {
        fields("indexFrom", indexFrom);
        fields("Sorting", sorting);
        fields("AccName", accName);
        fields("ClubName", clubName);
        fields("UID", uid);
    }
};

/// Something that a player has published for others to install.
template <class Data>
struct PublishedGroupDto {
    std::string GID;
    std::string name;
    int installs = 0;
    std::shared_ptr<Data> data;
    int64_t lastUpdate = 0; ///< in `DateTime` ticks
    std::string gameVersion;
    UID uid; ///< its author
    std::optional<std::string> clubName;
    bool isPublic = false;

    void Describe(Fields& fields) {
        fields("GID", GID);
        fields("name", name);
        fields("installs", installs);
        fields("data", data);
        fields("lastUpdate", lastUpdate);
        fields("gameVersion", gameVersion);
        fields("UID", uid);
        fields("ClubName", clubName);
        fields("IsPublic", isPublic);
    }
};

} // namespace game
