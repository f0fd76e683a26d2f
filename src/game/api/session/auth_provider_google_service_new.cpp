/*
 * Trades a provider's access token for a session and keeps that token in memory for another try. A
 * fresh login and a retry both pass through `OnGoogleAccessTokenRetrieved`.
 */
#include "game/api/session/auth_provider_google_service_new.h"

#include "engine/base/log.h"

namespace game {

void AuthProviderGoogleServiceNew::InitService() {
    LogInfo("#1 Init AuthProviderGoogleServiceNew");
}

Task<> AuthProviderGoogleServiceNew::Login(OnSuccess onSuccess, Action onFailed) {
    BeginAttempt(std::move(onSuccess), std::move(onFailed));
    const IIdentityProvider::Answer answer = co_await settings.provider->SignIn(false);
    if (answer.failure)
        onLoginFailed();
    else
        OnGoogleAccessTokenRetrieved(answer.token);
}

void AuthProviderGoogleServiceNew::TryLoginWithLastAccessToken(OnSuccess onSuccess, Action onFailed) {
    BeginAttempt(std::move(onSuccess), std::move(onFailed));
    // Before any login the token is empty, so this fails without a request. The argument is a
    // copy, so moving it back into the same field loses nothing.
    OnGoogleAccessTokenRetrieved(lastGoogleAccessToken);
}

void AuthProviderGoogleServiceNew::OnGoogleAccessTokenRetrieved(std::string googleAccessToken) {
    // Kept before it is checked, so an empty answer also replaces an older token.
    lastGoogleAccessToken = std::move(googleAccessToken);
    if (lastGoogleAccessToken.empty()) {
        LogInfo("Error by Login: the access token is empty");
        return onLoginFailed();
    }
    Exchange("login/with/google", lastGoogleAccessToken, "Login failed didnt get  token from quarlen");
}

} // namespace game
