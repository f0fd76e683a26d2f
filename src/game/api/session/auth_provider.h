#pragma once

#include "game/api/services.h"

namespace game {

/// What the ways of signing in share: each trades some proof of identity for a session's token, and reports to the
/// callbacks of its latest attempt. Storing the token is up to the caller.
class AuthProvider : public IApiService {
public:
    using OnSuccess = Callback<const std::string&>;

protected:
    void BeginAttempt(OnSuccess onSuccess, Action onFailed);
    /// `refusal` goes to the log when no token comes back.
    Task<> Exchange(std::string path, std::string proof, std::string refusal = "");

    OnSuccess onLoginSuccess;
    Action onLoginFailed;
};

} // namespace game
