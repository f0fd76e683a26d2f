#pragma once

#include "wire/ids.h"

namespace wire {

/// Something that a player has published for others to install. What it holds is a tree of the game's own records,
/// which the server keeps as it came once it has checked it, so each side names the type it reads it into: the game
/// its records, the server plain `Json`.
template <class Data>
struct PublishedGroupDto {
    std::string GID; ///< of the publication, not of what it holds
    std::string name;
    int installs = 0;
    Data data{};
    int64_t lastUpdate = 0; ///< in `DateTime` ticks; the server's clock on what it answers
    std::string gameVersion;
    UID uid; ///< its author, whom the server takes from the token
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

} // namespace wire
