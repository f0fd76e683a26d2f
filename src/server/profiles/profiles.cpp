#include "server/profiles/profiles.h"

#include "server/catalogue/catalogue.h"

namespace server {
namespace {

constexpr size_t mostProfilesAsked = 2000;

} // namespace

Profile GetMyProfile(Call& call) {
    return GetProfile(call, call.player).value();
}

std::optional<Profile> GetProfile(Call& call, const std::string& player) {
    auto profile = call.db.Find<Profile>("SELECT id, nick, club, deleted, avatar, active_at > ?"
                                         " FROM players LEFT JOIN club_members ON player = id WHERE id = ?",
                                         OnlineSince(call), player);
    if (profile) {
        profile->likedVehicles =
            call.db.All<std::string>("SELECT vin FROM likes WHERE player = ? ORDER BY rowid", player);
        profile->presence = PresenceOf(call, player);
    }
    return profile;
}

std::vector<Profile> GetProfiles(Call& call, const std::vector<std::string>& players) {
    Require(players.size() <= mostProfilesAsked);
    std::vector<Profile> profiles;
    for (const std::string& player : players)
        if (std::optional<Profile> profile = GetProfile(call, player))
            profiles.push_back(std::move(*profile));
    return profiles;
}

Json GetProfileList(Call& call, const std::vector<std::string>& players) {
    return Json::Members{{"list", engine::ToJson(GetProfiles(call, players))}};
}

std::vector<Profile> SearchProfiles(Call& call, const NicknameSearch& search) {
    return GetProfiles(call,
                       call.db.All<std::string>("SELECT id FROM players WHERE NOT deleted"
                                                " AND instr(lower(nick), lower(?)) ORDER BY nick LIMIT ? OFFSET ?",
                                                search.text, pageSize, search.from));
}

void ChangeAvatar(Call& call, const std::string& avatar) {
    Require(std::ranges::count(call.catalogue.avatars, avatar, &Catalogue::Avatar::id));
    call.db.Run("UPDATE players SET avatar = ? WHERE id = ?", avatar, call.player);
}

} // namespace server
