#pragma once

#include "game/api/services.h"

namespace game {

class ServerHealthCheckService : public IApiService {
public:
    /// Whether the server answers with a JSON object.
    Task<bool> IsAvailable() {
        const auto reply = co_await client->GetAsync<std::optional<std::map<std::string, Json>>>("health");
        co_return reply.has_value();
    }
};

} // namespace game
