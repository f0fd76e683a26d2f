#pragma once

#include "server/profiles/presence.h"
#include "wire/profiles/nickname_search.h"
#include "wire/profiles/profile.h"

/// What players see of each other.
namespace server {

struct Profile : wire::BaseProfileRecord, wire::SocialProfileRecord {
    void Describe(Fields& fields) {
        BaseProfileRecord::Describe(fields);
        SocialProfileRecord::Describe(fields);
    }
};

using wire::NicknameSearch;

Profile GetMyProfile(Call& call);
std::optional<Profile> GetProfile(Call& call, const std::string& player);
/// In the order asked for; unknown players are left out.
std::vector<Profile> GetProfiles(Call& call, const std::vector<std::string>& players);
/// The same under the key "list".
wire::ProfileList<Profile> GetProfileList(Call& call, const std::vector<std::string>& players);
std::vector<Profile> SearchProfiles(Call& call, const NicknameSearch& search);
void ChangeAvatar(Call& call, const std::string& avatar);

} // namespace server
