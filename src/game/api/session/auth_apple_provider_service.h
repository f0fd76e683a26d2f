/*
 * Offers an interactive and a silent sign-in over one identity provider. Only `LoginOrQuickLogin`
 * sets the callbacks that receive a session's token, so `QuickLogin` relies on an earlier call to
 * it.
 */
#pragma once

#include "engine/async/cancellation.h"
#include "game/api/session/auth_provider.h"
#include "game/api/session/identity_provider.h"

namespace game {

class AuthAppleProviderService : public AuthProvider {
public:
    static constexpr char KEY_APPLE_USER_ID[] = "AppleUserId";

    // Lets `Services::Get` make the service on first use, with a provider that supports nothing
    // instead of a null one.
    AuthAppleProviderService() = default;
    explicit AuthAppleProviderService(std::shared_ptr<IIdentityProvider> provider) : provider(std::move(provider)) {}

    bool IsSupported() const { return provider->IsSupported(); }
    void LoginOrQuickLogin(OnSuccess onSuccess, Action onFailed);
    /// Without asking the player. Success goes to the callback of the latest attempt.
    Task<> QuickLogin(Action onQuickLoginFailed);

private:
    void StartUpdateAuthManagerTask();
    Task<> ExecuteUpdateAuthManager(CancellationToken token);
    Task<> SignInWithApple();
    void OnAccessTokenRetrieved(const std::string& token);

    std::shared_ptr<IIdentityProvider> provider = std::make_shared<UnsupportedIdentityProvider>();
    // Controls the polling loop; empty until an attempt first starts one.
    std::optional<CancellationSource> updateCts;
};

} // namespace game
