/*
 * Carries a request from its head to its reply. Admit judges the head, names the caller and sets
 * the largest body; Handle then has Prepare read the body, on the current thread or on a worker,
 * and queue the route's handler in the store. Serve runs inside that transaction, and the reply
 * goes out from the completion callback, which also turns a failure into a status. Routes are
 * passed by reference throughout, which works because they live in a static table.
 */
#include "server/api/api.h"

#include "engine/base/log.h"
#include "server/accounts/accounts.h"
#include "server/api/route.h"

namespace server {
namespace {

/// A body may be large for the sake of a picture, but millions of tiny values would keep a reader busy for long.
/// This leaves room for a car with thousands of decals.
constexpr int mostValues = 200'000;
/// Smaller bodies are read on the network thread, where that costs less than a trip to a worker.
constexpr size_t readAtOnce = 4 << 10;

// One worker for every six hardware threads, between 1 and 4: 12 threads give 2. An unknown count
// is reported as 0 and gives 1.
int WorkerCount() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 6, 1u, 4u));
}

// An estimate made without parsing: [1,2,3] counts as 3, one bracket and two commas. Such
// characters inside strings count too, so a long text can only raise the figure.
bool HasTooManyValues(std::string_view json) {
    return std::ranges::count_if(json, [](char c) { return c == ',' || c == '[' || c == '{'; }) > mostValues;
}

HttpReply ReplyToFailure(const Route& route, const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Refusal&) {
        // A refusal is an ordinary answer to the game, hence status 200 with the route's own false
        // or null.
        return {200, std::string(route.refusal)};
    } catch (const BadRequest&) {
        return {400, "null"};
    } catch (const std::exception& error) {
        engine::LogError("The server failed at {}: {}", route.path, error.what());
        return {500, "null"};
    }
}

} // namespace

Api::Api(const engine::Path& dataFolder, const engine::Path& contentFolder, const Limits& limits,
         std::string backendHashKey)
    : catalogue(Catalogue::Read(contentFolder)),
      tokens(dataFolder / "token.key"),
      limits(limits),
      backendHashKey(std::move(backendHashKey)),
      backend(store, catalogue, tokens, limits),
      rooms(store, tokens),
      store(dataFolder / "server.db"),
      workers(WorkerCount()) {}

std::variant<HttpReply, size_t> Api::Admit(HttpRequest& head) const {
    const Route* route = FindRoute(head.method, head.path);
    if (!route)
        return HttpReply{404, "null"};
    if (route->access == Access::Player) {
        std::optional<std::string> player = tokens.Verify(head.bearerToken, DateTime::UtcNow());
        if (!player)
            return HttpReply{401, "null"};
        head.caller = std::move(*player);
    }
    return route->largestBody;
}

void Api::Handle(HttpRequest request, HttpServer::Respond respond) {
    const Route* route = FindRoute(request.method, request.path);
    if (!route)
        return respond({404, "null"});
    if (request.body.size() <= readAtOnce)
        return Prepare(*route, request, respond);
    // The request is moved into the task, as the caller's copy is gone by the time a worker runs
    // it. The task is mutable because Prepare moves the caller's name out.
    workers.Post([this, route, request = std::move(request), respond = std::move(respond)]() mutable {
        Prepare(*route, request, respond);
    });
}

std::variant<HttpReply, SocketHandlers> Api::Upgrade(HttpRequest& head, std::shared_ptr<WebSocket> socket) {
    // Matches the bare path or one with a query, so that a longer name such as rooms/sockets goes
    // to the backend.
    if (head.path == "rooms/socket" || head.path.starts_with("rooms/socket?"))
        return rooms.Open(head, std::move(socket));
    return backend.Open(head, std::move(socket));
}

void Api::Prepare(const Route& route, HttpRequest& request, const HttpServer::Respond& respond) {
    // The caller is filled in by Admit, so a request for a player's route that did not get a name
    // there stops here.
    if (route.access == Access::Player && request.caller.empty())
        return respond({401, "null"});
    if (HasTooManyValues(request.body))
        return respond({413, "null"});
    Handling handle;
    try {
        handle = route.read(request.body);
    } catch (...) {
        return respond(ReplyToFailure(route, std::current_exception()));
    }

    // Shared because work writes the reply and done sends it, and each is a closure of its own.
    auto reply = std::make_shared<HttpReply>();
    const bool large = request.body.size() > readAtOnce;
    auto work = [this, reply, large, player = std::move(request.caller),
                 handle = std::move(handle)](Database& db) mutable {
        std::exception_ptr failure;
        try {
            *reply = Serve(player, handle, db);
        } catch (...) {
            failure = std::current_exception();
        }
        // A large request is handed back to the workers, so that freeing it does not hold up the
        // database thread. The failure is kept aside meanwhile, so this happens after a failed
        // handler too.
        if (large)
            workers.Discard(std::exchange(handle, nullptr));
        // The exception has to leave the work, or the store would take the transaction for a
        // success.
        if (failure)
            std::rethrow_exception(failure);
    };
    auto done = [&route, reply, respond](std::exception_ptr failure) {
        respond(failure ? ReplyToFailure(route, failure) : std::move(*reply));
    };
    if (route.onlyReads)
        store.SubmitRead({std::move(work), std::move(done)},
                         route.heavyRead ? Store::Weight::Heavy : Store::Weight::Quick);
    else
        store.Submit({std::move(work), std::move(done)});
}

HttpReply Api::Serve(const std::string& player, const Handling& handle, Database& db) const {
    Call call{db, catalogue, tokens, limits, DateTime::UtcNow()};
    call.backendHashKey = backendHashKey;
    if (!player.empty()) {
        // A token can outlive its account, so a good signature is not enough. Nothing has been
        // written yet at this point.
        if (!HasAccount(call, player))
            return {401, "null"};
        call.player = player;
    }
    const Json answer = handle(call);
    return {200, answer.Dump(), std::move(call.newToken)};
}

} // namespace server
