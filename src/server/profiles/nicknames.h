#pragma once

#include "server/api/call.h"

/// The names of players, which are unique whatever their case.
namespace server {

struct NicknameCoolDown {
    bool canChange = false;
    std::string message; ///< the game appends the time left
    DateTime serverTime;
    DateTime timeToChange;

    void Describe(Fields& fields) {
        fields("CanChange", canChange);
        fields("Message", message);
        fields("ServerTime", serverTime);
        fields("TimeToChange", timeToChange);
    }
};

/// The rule for the names of players and clubs: 3 to 24 letters, digits, dots and underscores, which are fit to show.
bool IsWellFormedName(std::string_view name);
/// A free one, for a new account.
std::string InventNickname(Call& call);
std::string NicknameOf(Call& call, const std::string& player);

bool IsNicknameAvailable(Call& call, const std::string& nick);
NicknameCoolDown GetNicknameCoolDown(Call& call);
std::string ChangeNickname(Call& call, const std::string& nick);

} // namespace server
