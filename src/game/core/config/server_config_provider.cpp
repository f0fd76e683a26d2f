/*
 * Reads the server addresses and keys from servers.json and picks among them by Env::Current at
 * each call, so Env::Initialize must run before the first lookup.
 */
#include "game/core/config/server_config_provider.h"

#include "engine/base/json/content.h"
#include "game/core/config/env.h"

namespace game {

// These keys begin with a capital, unlike those of the enclosing record, and must match the file.
void BackendConf::Describe(Fields& fields) {
    fields("Url", url);
    fields("ServerKey", serverKey);
    fields("HashKey", hashKey);
}

ServerConfigProvider ServerConfigProvider::Load() {
    return ReadContent<ServerConfigProvider>("servers.json");
}

void ServerConfigProvider::Describe(Fields& fields) {
    fields("local", local);
    fields("production", production);
    fields("develop", develop);
    fields("localBackend", localBackend);
    fields("productionBackend", productionBackend);
    fields("developBackend", developBackend);
}

std::string ServerConfigProvider::ProvideURL() const {
    return Env::Current == EnvironmentID::production ? production : develop;
}

// The reference points into this provider; the public getters copy the string out of it.
const BackendConf& ServerConfigProvider::CurrentBackend() const {
    switch (Env::Current) {
    case EnvironmentID::local: return localBackend;
    case EnvironmentID::production: return productionBackend;
    case EnvironmentID::develop: return developBackend;
    }
    // Reached only by a value outside the enumeration, such as 3 cast to EnvironmentID.
    throw Error("The environment {} is out of range", EnumName(Env::Current));
}

} // namespace game
