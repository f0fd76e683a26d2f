#pragma once

#include "game/api/session/auth_provider.h"
#include "game/api/session/identity_provider.h"

namespace game {

/// What a platform that has this sign-in supplies; it brings its own client ids and secrets.
struct AuthProviderGoogleSettings {
    std::shared_ptr<IIdentityProvider> provider = std::make_shared<UnsupportedIdentityProvider>();
};

class AuthProviderGoogleServiceNew : public AuthProvider {
public:
    explicit AuthProviderGoogleServiceNew(AuthProviderGoogleSettings settings) : settings(std::move(settings)) {}

    void InitService() override;
    bool IsSupported() const { return settings.provider->IsSupported(); }
    Task<> Login(OnSuccess onSuccess, Action onFailed);
    void TryLoginWithLastAccessToken(OnSuccess onSuccess, Action onFailed);

private:
    void OnGoogleAccessTokenRetrieved(std::string googleAccessToken);

    AuthProviderGoogleSettings settings;
    std::string lastGoogleAccessToken;
};

} // namespace game
