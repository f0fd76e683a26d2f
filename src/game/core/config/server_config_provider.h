#pragma once

#include "engine/base/json/record.h"
#include "game/prelude.h"

namespace game {

/// One endpoint of the realtime backend.
struct BackendConf {
    std::string url; ///< a host name, without a scheme
    std::string serverKey;
    std::string hashKey; ///< keys the players' custom ids; the same in every build that must find the same players

    void Describe(Fields& fields);
};

/// The servers of each environment. The accessors pick those of `Env::Current`.
struct ServerConfigProvider {
    std::string local;
    std::string production;
    std::string develop;
    BackendConf localBackend;
    BackendConf productionBackend;
    BackendConf developBackend;

    static ServerConfigProvider Load();
    void Describe(Fields& fields);

    /// Makes every environment use this API server: the one inside the process, or the one that the player named.
    void UseApiServer(const std::string& address) { local = production = develop = address; }

    std::string ProvideURL() const;
    std::string GetBackendServerURL() const { return CurrentBackend().url; }
    std::string GetBackendServerKey() const { return CurrentBackend().serverKey; }
    std::string GetBackendHashKey() const { return CurrentBackend().hashKey; }

private:
    const BackendConf& CurrentBackend() const;
};

} // namespace game
