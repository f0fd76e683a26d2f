/*
 * Checks, invents and changes the names of players. IsNicknameAvailable joins the rule of form to
 * a look-up in `players`, and InventNickname and ChangeNickname both depend on it. A change stores
 * its own moment, from which GetNicknameCoolDown works out the next one allowed.
 */
#include "server/profiles/nicknames.h"

#include "server/api/shown_text.h"

namespace server {
namespace {

constexpr std::chrono::days coolDown{7};
constexpr int firstRiderNumber = 1001;

} // namespace

bool IsWellFormedName(std::string_view name) {
    constexpr std::string_view allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._";
    // The allowed characters take one byte each, so the size in bytes is the number of characters.
    return IsFitToShow(name) && name.size() >= 3 && name.size() <= 24 && name.find_first_not_of(allowed) == name.npos;
}

std::string InventNickname(Call& call) {
    // With 41 as the highest row id, the first try is "Rider1042". A player may have chosen that
    // name already, so the loop goes on to the next number.
    for (int number = firstRiderNumber + call.db.One<int>("SELECT max(rowid) FROM players");; ++number)
        if (std::string nick = fmt::format("Rider{}", number); IsNicknameAvailable(call, nick))
            return nick;
}

std::string NicknameOf(Call& call, const std::string& player) {
    return call.db.One<std::string>("SELECT nick FROM players WHERE id = ?", player);
}

bool IsNicknameAvailable(Call& call, const std::string& nick) {
    return IsWellFormedName(nick) && !call.db.Has("SELECT 1 FROM players WHERE nick = ?", nick);
}

NicknameCoolDown GetNicknameCoolDown(Call& call) {
    const auto changedAt = call.db.One<DateTime>("SELECT nick_changed_at FROM players WHERE id = ?", call.player);
    if (changedAt + coolDown <= call.now)
        return {true, "", call.now, call.now};
    return {false, "You can change your nickname again in ", call.now, changedAt + coolDown};
}

std::string ChangeNickname(Call& call, const std::string& nick) {
    // The caller's present name counts as taken, so asking for it again is refused.
    Require(IsNicknameAvailable(call, nick) && GetNicknameCoolDown(call).canChange);
    call.db.Run("UPDATE players SET nick = ?, nick_changed_at = ? WHERE id = ?", nick, call.now, call.player);
    return nick;
}

} // namespace server
