#pragma once

#include "server/profiles/presence.h"

/// What players see of each other.
namespace server {

struct Profile {
    std::string player;
    std::string nick;
    std::string club; ///< empty for none
    bool isDeleted = false;
    std::string avatar;
    bool isOnline = false;
    std::vector<std::string> likedVehicles;
    Presence presence;

    void Describe(Fields& fields) {
        fields("UID", player);
        fields("Nick", nick);
        fields("Club", club);
        fields("IsDeleted", isDeleted);
        fields("Avatar", avatar);
        fields("isOnline", isOnline);
        fields("likedVehicles", likedVehicles);
        fields("presence", presence);
    }
};

struct NicknameSearch {
    std::string text;
    int from = 0;

    void Describe(Fields& fields) {
        fields("Query", text);
        fields("IndexFrom", from);
    }
};

Profile GetMyProfile(Call& call);
std::optional<Profile> GetProfile(Call& call, const std::string& player);
/// In the order asked for; unknown players are left out.
std::vector<Profile> GetProfiles(Call& call, const std::vector<std::string>& players);
/// The same under the key "list".
Json GetProfileList(Call& call, const std::vector<std::string>& players);
std::vector<Profile> SearchProfiles(Call& call, const NicknameSearch& search);
void ChangeAvatar(Call& call, const std::string& avatar);

} // namespace server
