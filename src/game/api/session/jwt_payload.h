#pragma once

#include "game/api/api_client.h"
#include "wire/session/jwt_payload.h"

namespace game {

using wire::JWTPayload;

/// An error when the client has no token of that form.
JWTPayload GetJWTPayload(const APIClient& client);

} // namespace game
