#pragma once

#include "server/accounts/tokens.h"
#include "server/catalogue/catalogue.h"
#include "server/store/store.h"
#include "server/transport/http_server.h"

namespace server {

struct Route;

/// Turns each request into a transaction that runs its route's handler, and answers when that is on disk.
class Api {
public:
    Api(const engine::Path& dataFolder, const engine::Path& contentFolder);

    void Handle(HttpRequest request, HttpServer::Respond respond);

private:
    HttpReply Serve(const Route& route, const HttpRequest& request, Database& db) const;

    const Catalogue catalogue;
    const Tokens tokens;
    Store store;
};

} // namespace server
