#pragma once

#include "server/api/call.h"

/// Signing in, and the beginning and end of an account.
namespace server {

/// False for an unknown player and for one who deleted the account.
bool HasAccount(Call& call, const std::string& player);

Json Health(Call& call);
/// Gives a token for the device's account, which is opened if need be.
std::string SignInWithDevice(Call& call, const std::string& deviceId);
/// Always refuses: only the provider could vouch for its token, and this server asks nobody.
std::string SignInWithProvider(Call& call, const std::string& providerToken);
/// Resumes a stored session, with a fresh token.
void ValidateToken(Call& call);
/// The profile stays readable. The device gets a new account at its next sign-in.
void DeleteAccount(Call& call);

} // namespace server
