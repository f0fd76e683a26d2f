/*
 * Signs a player in through an identity provider and trades the token it gives for a session. An
 * interactive attempt records its callbacks, starts a loop that polls the provider, and then asks
 * for the sign-in. A quick attempt asks silently and touches neither the callbacks nor the loop.
 * Both hand their token to `OnAccessTokenRetrieved`.
 */
#include "game/api/session/auth_apple_provider_service.h"

#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/base/system/stored_settings.h"
#include "game/core/helpers/task_util.h"

namespace game {

void AuthAppleProviderService::LoginOrQuickLogin(OnSuccess onSuccess, Action onFailed) {
    BeginAttempt(std::move(onSuccess), std::move(onFailed));
    if (!provider->IsSupported()) {
        LogError("Apple Sign In: Platform not supported for Sign In");
        return onLoginFailed();
    }
    // Polling starts before the request, since a provider that has to be polled delivers its
    // answer through `Update`.
    StartUpdateAuthManagerTask();
    SignInWithApple();
}

void AuthAppleProviderService::StartUpdateAuthManagerTask() {
    if (updateCts && !updateCts->IsCanceled())
        LogInfo("StartIdleTimeout cancel previous timeoutCTS");
    ExecuteUpdateAuthManager(TaskUtil::RefreshToken(updateCts));
}

Task<> AuthAppleProviderService::ExecuteUpdateAuthManager(CancellationToken token) {
    LogInfo("ExecuteUpdateAuthManager started");
    // Runs until its token is canceled, not until an answer arrives. The check follows each wait,
    // so a cancellation during the wait prevents another update.
    for (co_await NextPhysicsStep(); !token.IsCanceled(); co_await NextPhysicsStep())
        provider->Update();
}

Task<> AuthAppleProviderService::SignInWithApple() {
    const IIdentityProvider::Answer answer = co_await provider->SignIn(false);
    if (answer.failure) {
        LogError("SignIn with Apple failed {} {}", answer.failure->code, answer.failure->description);
        onLoginFailed();
    } else if (!answer.userId) {
        LogInfo("The sign-in succeeded without an Apple ID credential");
        onLoginFailed();
    } else {
        // Stored before the exchange, so the id stays even if the server then refuses the token.
        StoredSettings::Get().SetString(KEY_APPLE_USER_ID, *answer.userId);
        OnAccessTokenRetrieved(answer.token);
    }
}

Task<> AuthAppleProviderService::QuickLogin(Action onQuickLoginFailed) {
    const IIdentityProvider::Answer answer = co_await provider->SignIn(true);
    // Only a failure of the provider reaches `onQuickLoginFailed`; an empty token or a refusal by
    // the server goes to `onLoginFailed`.
    if (const auto& failure = answer.failure) {
        LogInfo("Apple Quick login failed: Code {0}, {1}; {2}", failure->code, failure->description, failure->domain);
        onQuickLoginFailed();
    } else if (answer.userId) {
        OnAccessTokenRetrieved(answer.token);
    }
}

void AuthAppleProviderService::OnAccessTokenRetrieved(const std::string& token) {
    if (token.empty()) {
        LogInfo("Error by Login: the identity token is empty");
        return onLoginFailed();
    }
    Exchange("login/with/apple", token, "Login failed didnt get token from quarlen api server");
}

} // namespace game
