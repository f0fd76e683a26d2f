#include "server/api/api.h"

#include "engine/base/log.h"
#include "server/accounts/accounts.h"
#include "server/api/route.h"

namespace server {
namespace {

/// A body may be large for the sake of a picture, but everybody would wait while millions of tiny values were parsed.
/// This leaves room for a car with thousands of decals.
constexpr int mostValues = 200'000;

bool HasTooManyValues(std::string_view json) {
    return std::ranges::count_if(json, [](char c) { return c == ',' || c == '[' || c == '{'; }) > mostValues;
}

HttpReply ReplyToFailure(const Route& route, const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Refusal&) {
        return {200, std::string(route.refusal)};
    } catch (const BadRequest&) {
        return {400, "null"};
    } catch (const std::exception& error) {
        engine::LogError("The server failed at {}: {}", route.path, error.what());
        return {500, "null"};
    }
}

} // namespace

Api::Api(const engine::Path& dataFolder, const engine::Path& contentFolder)
    : catalogue(Catalogue::Read(contentFolder)), tokens(dataFolder / "token.key"), store(dataFolder / "server.db") {}

void Api::Handle(HttpRequest request, HttpServer::Respond respond) {
    const Route* route = FindRoute(request.method, request.path);
    if (!route)
        return respond({404, "null"});
    if (HasTooManyValues(request.body))
        return respond({413, "null"});

    auto reply = std::make_shared<HttpReply>();
    auto work = [this, route, reply, request = std::move(request)](Database& db) {
        *reply = Serve(*route, request, db);
    };
    auto done = [route, reply, respond = std::move(respond)](std::exception_ptr failure) {
        respond(failure ? ReplyToFailure(*route, failure) : std::move(*reply));
    };
    store.Submit({std::move(work), std::move(done)});
}

HttpReply Api::Serve(const Route& route, const HttpRequest& request, Database& db) const {
    Call call{db, catalogue, tokens, DateTime::UtcNow()};
    if (route.access == Access::Player) {
        const std::optional<std::string> player = tokens.Verify(request.bearerToken, call.now);
        if (!player || !HasAccount(call, *player))
            return {401, "null"};
        call.player = *player;
    }
    const Json answer = route.answer(call, request.body);
    return {200, answer.Dump(), std::move(call.newToken)};
}

} // namespace server
