#pragma once

#include "server/api/call.h"
#include "wire/profiles/nickname_change.h"

/// The names of players, which are unique whatever their case.
namespace server {

using NicknameCoolDown = wire::LastChangeMessageAndTime;

/// The rule for the names of players and clubs: 3 to 24 letters, digits, dots and underscores, which are fit to show.
bool IsWellFormedName(std::string_view name);
/// A free one, for a new account.
std::string InventNickname(Call& call);
std::string NicknameOf(Call& call, const std::string& player);

bool IsNicknameAvailable(Call& call, const std::string& nick);
NicknameCoolDown GetNicknameCoolDown(Call& call);
std::string ChangeNickname(Call& call, const std::string& nick);

} // namespace server
