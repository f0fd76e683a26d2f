#pragma once

#include "server/api/call.h"
#include "wire/backend/backend_session.h"

/// Signing in to the game backend, which only a signed-in player can do, and keeping its session.
namespace server {

using wire::BackendRefresh;
using wire::BackendSession;
using wire::BackendSignIn;

/// The custom id must be the caller's own: a player id hashed under the backend key proves nothing by itself, since
/// every game carries that key, so the game's session token is what names the player.
BackendSession SignInToBackend(Call& call, const BackendSignIn& request);
/// Takes the refresh token, which serves only once, and gives a new session with a new one.
BackendSession RefreshBackendSession(Call& call, const BackendRefresh& request);

} // namespace server
