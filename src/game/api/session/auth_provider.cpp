/*
 * Remembers whom to tell about an attempt, and trades a proof of identity for a session's token,
 * where an empty reply counts as a refusal.
 */
#include "game/api/session/auth_provider.h"

#include "engine/base/log.h"

namespace game {

void AuthProvider::BeginAttempt(OnSuccess onSuccess, Action onFailed) {
    // Overwrites the previous pair, so an exchange still running reports to the newer attempt.
    onLoginSuccess = onSuccess.Weak();
    onLoginFailed = onFailed.Weak();
}

Task<> AuthProvider::Exchange(std::string path, std::string proof, std::string refusal) {
    const std::string token = co_await client->SendAsync<std::string>(path, proof);
    if (!token.empty())
        co_return onLoginSuccess(token);
    if (!refusal.empty())
        LogInfo("{}", refusal);
    onLoginFailed();
}

} // namespace game
