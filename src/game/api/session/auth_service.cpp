/*
 * Stores the session's token together with the name of its server, and offers it again only while
 * that name matches. `AutoLogin` puts the stored token on the client, has the server check it, and
 * saves it again if it is still valid.
 */
#include "game/api/session/auth_service.h"

#include "engine/base/log.h"
#include "engine/base/system/stored_settings.h"

namespace game {
namespace {

constexpr char issuerKey[] = "Session.Server";

} // namespace

void AuthService::SaveSessionToken(const std::string& jwtToken) const {
    StoredSettings& stored = StoredSettings::Get();
    stored.SetString(SESSION_KEY, jwtToken);
    stored.SetString(issuerKey, serverName);
    stored.Save();
}

std::string AuthService::GetSavedSession() const {
    return IsAutoLoginPossible() ? StoredSettings::Get().GetString(SESSION_KEY) : "";
}

bool AuthService::IsAutoLoginPossible() const {
    const StoredSettings& stored = StoredSettings::Get();
    // With a token saved for server "A", a service built for "B" gets false here, and so an empty
    // saved session.
    return stored.HasKey(SESSION_KEY) && stored.GetString(issuerKey) == serverName;
}

void AuthService::RemoveCurrentSession() {
    // The issuer's entry stays behind, but without the token's key it has no effect.
    StoredSettings::Get().DeleteKey(SESSION_KEY);
    StoredSettings::Get().Save();
}

Task<bool> AuthService::AutoLogin() {
    const std::string token = GetSavedSession();
    if (token.empty())
        co_return false;

    client->bearerToken = token;
    const bool isValid = co_await client->GetAsync<bool>("ValidateToken");
    LogInfo("{}", isValid ? "Session Active" : "Session is expired");
    if (isValid)
        SaveSessionToken(*client->bearerToken); // the reply may have renewed it
    co_return isValid;
}

} // namespace game
