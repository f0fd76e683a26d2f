/*
 * Prepares the data folder, builds the `Api` on it and only then starts the HTTP server that calls
 * it.
 */
#include "server/server.h"

#include "server/api/api.h"

namespace server {

Server::Server(const Settings& settings) : http(settings.http) {
    engine::CreatePrivateFolder(settings.dataFolder);
    api = std::make_unique<Api>(settings.dataFolder, settings.contentFolder, settings.limits, settings.backendHashKey);
    http.Start(std::bind_front(&Api::Admit, api.get()), std::bind_front(&Api::Handle, api.get()),
               std::bind_front(&Api::Upgrade, api.get()));
}

Server::~Server() {
    // The handlers hold a plain pointer to `api`, which is destroyed before `http`, so requests
    // must end here.
    http.Stop();
}

} // namespace server
