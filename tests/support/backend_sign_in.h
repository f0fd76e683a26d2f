#pragma once

#include "engine/base/json/json.h"
#include "support/http_connection.h"
#include "wire/backend/backend_session.h"

namespace testing_support {

/// Signs a new player in by device and then to the backend, as the game does, and gives the backend session's token,
/// which opens the server's sockets.
inline std::string BackendSessionToken(const std::string& url, const std::string& device) {
    HttpConnection connection(url);
    const std::string token =
        connection.Exchange(HttpConnection::Request("POST", "login/with/deviceid", "", fmt::format("\"{}\"", device)))
            .newToken;
    const std::string id =
        engine::Json::Parse(connection.Exchange(HttpConnection::Request("GET", "profile/my", token)).body)
            .At("UID")
            .AsText();
    const engine::Json signIn = engine::Json::Members{{"customId", wire::BackendCustomId(id, "curbhop")}};
    return engine::Json::Parse(
               connection.Exchange(HttpConnection::Request("POST", "backend/signin/custom", token, signIn.Dump())).body)
        .At("token")
        .AsText();
}

} // namespace testing_support
