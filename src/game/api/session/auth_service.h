#pragma once

#include "game/api/services.h"

namespace game {

/// Keeps the session's token between runs, so that a returning player need not sign in.
class AuthService : public IApiService {
public:
    static constexpr char SESSION_KEY[] = "Session.JWT";

    /// `serverName` stays the same from run to run for the same server. A token is only shown to the one that issued
    /// it.
    explicit AuthService(std::string serverName) : serverName(std::move(serverName)) {}

    void SaveSessionToken(const std::string& jwtToken) const;
    /// Empty when there is none for this server.
    std::string GetSavedSession() const;
    bool IsAutoLoginPossible() const;
    static void RemoveCurrentSession();

    /// Starts using the stored token and asks the server whether it is still good.
    Task<bool> AutoLogin();

private:
    std::string serverName;
};

} // namespace game
