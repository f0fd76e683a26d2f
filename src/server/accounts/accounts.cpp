/*
 * Finds or opens the account that belongs to a device, starts sessions and closes accounts. A
 * sign-in settles call.player first and then begins the session, because the token is issued for
 * that player; the token travels back in call.newToken. Everything runs in the caller's
 * transaction, so a refusal at any step leaves no half-made account.
 */
#include "server/accounts/accounts.h"

#include "engine/base/crypto.h"
#include "engine/base/random.h"
#include "server/accounts/tokens.h"
#include "server/catalogue/catalogue.h"
#include "server/clubs/clubs.h"
#include "server/notifications/notifications.h"
#include "server/profiles/nicknames.h"
#include "server/profiles/presence.h"
#include "server/wallet/ledger.h"

namespace server {
namespace {

// In bytes, and inclusive: an id of 256 bytes passes and one of 257 is refused.
constexpr size_t longestDeviceId = 256;

// The new id is passed on explicitly, as call.player is still empty here. The catalogue must hold
// at least one avatar, since the first becomes the player's.
std::string OpenAccount(Call& call, const engine::Sha256Digest& deviceHash) {
    const std::string player = engine::NewGuid();
    const std::string nick = InventNickname(call);
    call.db.Run("INSERT INTO players (id, device_hash, nick, avatar, created_at, presence) VALUES (?, ?, ?, ?, ?, ?)",
                player, deviceHash, nick, call.catalogue.avatars.front().id, call.now, PresenceStatus::StatusOnline);
    Transfer(call, accounts::newPlayers, player, Currency::Money, call.catalogue.startingWallet.money);
    Transfer(call, accounts::newPlayers, player, Currency::Gold, call.catalogue.startingWallet.gold);
    Notify(call, player, NotificationType::WELCOME_NEW_PLAYER, {{"nick", nick}});
    return player;
}

void BeginSession(Call& call) {
    call.newToken = call.tokens.Issue(call.player, call.now);
    SetPresence(call, {.state = PresenceStatus::StatusOnline});
}

} // namespace

bool HasAccount(Call& call, const std::string& player) {
    return call.db.Has("SELECT 1 FROM players WHERE id = ? AND NOT deleted", player);
}

Json Health(Call&) {
    return Json::Members{{"status", "ok"}};
}

std::string SignInWithDevice(Call& call, const std::string& deviceId) {
    Require(!engine::Trim(deviceId).empty() && deviceId.size() <= longestDeviceId);
    // Only the hash is stored. It covers the id as sent, untrimmed, so the same id with a space
    // added is another device.
    const engine::Sha256Digest hash = engine::Sha256(engine::AsBytes(deviceId));
    const auto known = call.db.Find<std::string>("SELECT id FROM players WHERE device_hash = ?", hash);
    call.player = known ? *known : OpenAccount(call, hash);
    BeginSession(call);
    return call.newToken;
}

std::string SignInWithProvider(Call&, const std::string&) {
    throw Refusal();
}

void ValidateToken(Call& call) {
    BeginSession(call);
}

void DeleteAccount(Call& call) {
    WithdrawFromClubs(call);
    // The row stays, but HasAccount no longer counts it, so Api::Serve answers 401 to tokens that
    // are still unexpired. With a NULL hash the device matches no row at its next sign-in.
    call.db.Run("UPDATE players SET deleted = 1, device_hash = NULL, active_at = 0 WHERE id = ?", call.player);
}

} // namespace server
