#pragma once

#include "game/api/session/auth_provider.h"

namespace game {

/// Signs in as this installation. Its id is random, made once, and kept apart from the settings, which logging out
/// deletes. Whoever knows the id owns the account, so it is never logged.
/// A short one-way digest of this installation's id: enough for support to tell installations apart, and of no use
/// for signing in.
std::string DeviceIDDigest();

class AuthProviderDeviceIDService : public AuthProvider {
public:
    void Login(OnSuccess onSuccess, Action onFailed);
    Task<> LoginWithDeviceID(std::string deviceID) { return Exchange("login/with/deviceid", std::move(deviceID)); }
};

} // namespace game
