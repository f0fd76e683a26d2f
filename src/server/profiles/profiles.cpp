/*
 * Puts together what players see of each other from `players`, `club_members`, `likes` and the
 * presence functions. GetProfile builds one profile, and the caller's own profile, the lists and
 * the search all go through it, so they show the same things. It runs several queries for each
 * player, and GetProfiles bounds how many may be asked for.
 */
#include "server/profiles/profiles.h"

#include "server/catalogue/catalogue.h"

namespace server {
namespace {

constexpr size_t mostProfilesAsked = 2000;

} // namespace

Profile GetMyProfile(Call& call) {
    // The caller must have a row in `players`; without one, `value` throws.
    return GetProfile(call, call.player).value();
}

std::optional<Profile> GetProfile(Call& call, const std::string& player) {
    struct Stored {
        std::string nick;
        std::string club;
        bool isDeleted = false;
        std::string avatar;
        bool isOnline = false;
    };
    // The left join keeps players who are in no club. The online limit is passed first because its
    // placeholder stands in the column list, before the one for the id.
    const auto stored = call.db.Find<Stored>("SELECT nick, club, deleted, avatar, active_at > ?"
                                             " FROM players LEFT JOIN club_members ON player = id WHERE id = ?",
                                             OnlineSince(call), player);
    if (!stored)
        return std::nullopt;
    Profile profile;
    profile.nick = stored->nick;
    profile.club = stored->club;
    profile.isDeleted = stored->isDeleted;
    profile.avatar = stored->avatar;
    profile.uid = player;
    profile.isOnline = stored->isOnline;
    profile.likedVehicles = call.db.All<wire::VIN>("SELECT vin FROM likes WHERE player = ? ORDER BY rowid", player);
    // Uses the same limit as `isOnline` above, so the two agree.
    profile.presence = PresenceOf(call, player);
    return profile;
}

std::vector<Profile> GetProfiles(Call& call, const std::vector<std::string>& players) {
    // A list that is too long is refused whole. A player named twice in it is returned twice.
    Require(players.size() <= mostProfilesAsked);
    std::vector<Profile> profiles;
    for (const std::string& player : players)
        if (std::optional<Profile> profile = GetProfile(call, player))
            profiles.push_back(std::move(*profile));
    return profiles;
}

wire::ProfileList<Profile> GetProfileList(Call& call, const std::vector<std::string>& players) {
    return {GetProfiles(call, players)};
}

std::vector<Profile> SearchProfiles(Call& call, const NicknameSearch& search) {
    // `instr` takes the query literally, so an underscore, which nicknames may contain, is no
    // wildcard as it would be in LIKE. Deleted players are left out here, though GetProfile still
    // returns them, marked as deleted.
    return GetProfiles(call,
                       call.db.All<std::string>("SELECT id FROM players WHERE NOT deleted"
                                                " AND instr(lower(nick), lower(?)) ORDER BY nick LIMIT ? OFFSET ?",
                                                search.query, pageSize, search.indexFrom));
}

void ChangeAvatar(Call& call, const std::string& avatar) {
    // Only the id of an avatar in the catalogue is accepted.
    Require(std::ranges::count(call.catalogue.avatars, avatar, &Catalogue::Avatar::id));
    call.db.Run("UPDATE players SET avatar = ? WHERE id = ?", avatar, call.player);
}

} // namespace server
